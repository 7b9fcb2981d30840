#!/usr/bin/env bash
# A cluster that a test can stop and start: tells how to reach it and where it logs, then obeys and echoes
# "stop" and "start", which it does as a power cut would, and "restart", which it does the ordinary way.
# It is removed when the input ends, so also when the test has crashed.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"

start_cluster -c fsync=off
printf '%s\t%s\t%s\t%s\n' "$QUORVANE_PG_SERVER" "$QUORVANE_PG_USER" "$QUORVANE_PG_PASSWORD" "$cluster/log"
while read -r order; do
  # Only a restart takes up the options of the first start. A fast stop, as a service restart, a reboot
  # or an update of the server makes, tells each client that its session has ended.
  case "$order" in
    stop) how=(-m immediate stop) ;;
    start) how=(-m immediate restart) ;;
    restart) how=(-m fast restart) ;;
    *) exit 1 ;;
  esac
  as_cluster_owner "$QUORVANE_PG_BIN/pg_ctl" -D "$cluster/data" -l "$cluster/log" -w "${how[@]}" \
    >/dev/null 2>&1
  echo "$order"
done
