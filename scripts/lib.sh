# What the scripts share: installing packages, building, and a throwaway PostgreSQL cluster.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${QUORVANE_BUILD_DIR:-$root/build}

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# install_packages GROUP...: installs what is missing of those groups of packages.txt.
install_packages() {
  local group package missing=()
  for group in "$@"; do
    for package in $(awk -v head="[$group]" '/^\[/ { on = ($0 == head); next } on' "$root/scripts/packages.txt"); do
      [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build [TARGET...]: configures on first use, with the options in QUORVANE_CMAKE_OPTIONS, and builds.
build() {
  # shellcheck disable=SC2086
  [ -f "$build_dir/build.ninja" ] || cmake -S "$root" -B "$build_dir" -G Ninja ${QUORVANE_CMAKE_OPTIONS:-}
  cmake --build "$build_dir" ${1:+--target "$@"}
}

# PostgreSQL refuses to run as root.
as_cluster_owner() {
  if [ "$(id -u)" -eq 0 ]; then (cd / && runuser -u postgres -- "$@"); else "$@"; fi
}

stop_cluster() {
  as_cluster_owner "$QUORVANE_PG_BIN/pg_ctl" -D "$cluster/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$cluster"
}

# start_cluster [SERVER OPTION...]: a cluster on a free loopback port that is removed when the script
# ends. QUORVANE_PG_SERVER, QUORVANE_PG_USER and QUORVANE_PG_PASSWORD tell how to reach it.
start_cluster() {
  QUORVANE_PG_BIN=$(printf '%s\n' /usr/lib/postgresql/*/bin | sort -V | tail -n 1)
  QUORVANE_PG_USER=quorvane
  QUORVANE_PG_PASSWORD=$(od -An -N12 -tx1 /dev/urandom | tr -d ' ')
  export QUORVANE_PG_BIN QUORVANE_PG_USER QUORVANE_PG_PASSWORD
  cluster=$(mktemp -d /tmp/quorvane-cluster.XXXXXX)
  trap stop_cluster EXIT
  echo "$QUORVANE_PG_PASSWORD" >"$cluster/password"
  [ "$(id -u)" -ne 0 ] || chown -R postgres "$cluster"
  as_cluster_owner "$QUORVANE_PG_BIN/initdb" -D "$cluster/data" -U "$QUORVANE_PG_USER" \
    --pwfile "$cluster/password" -A scram-sha-256 -E UTF8 --locale C.UTF-8 --no-sync >/dev/null

  local port
  for port in $(shuf -i 20000-29999 -n 10); do
    if as_cluster_owner "$QUORVANE_PG_BIN/pg_ctl" -D "$cluster/data" -l "$cluster/log" -w \
      -o "-h 127.0.0.1 -p $port -k $cluster $*" start >/dev/null; then
      export QUORVANE_PG_SERVER=127.0.0.1:$port
      return 0
    fi
  done
  cat "$cluster/log" >&2
  return 1
}
