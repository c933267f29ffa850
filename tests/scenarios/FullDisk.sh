#!/bin/sh
# Runs a command as on a full disk: no file may grow, and a write past the limit fails with EFBIG
# (SIGXFSZ, ignored here, stays ignored in the command).
trap '' XFSZ
ulimit -f 0
exec "$@"
