#!/bin/sh
# The CTest entry of one GoogleTest test: reports the result its binary's shard run kept
# (gtest_shard.py), so that CTest names and counts every test while each binary runs in one
# process per shard. Without a result newer than the binary that has not been reported yet (the
# shard did not run, e.g. under `ctest -FS`) it runs the test alone, as before.
#   gtest_result.sh RESULTS_DIR BINARY --gtest_filter=SUITE.TEST [more arguments]
results=$1
shift
case "$2" in
  --gtest_filter=*) ;;
  *) exec "$@" ;;  # the listing of the tests, and anything else, goes to the binary itself
esac
base=$results/${2#--gtest_filter=}
if [ -f "$base.status" ] && [ "$base.status" -nt "$1" ]; then
  read -r status < "$base.status"
  while IFS= read -r line || [ -n "$line" ]; do printf '%s\n' "$line"; done < "$base.log"
  # Each result is reported once: a later run without the shards runs the test again.
  rm -f "$base.status"
  [ "$status" = passed ] || [ "$status" = skipped ]
  exit
fi
exec "$@"
