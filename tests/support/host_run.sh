#!/bin/sh
# Runs a program of this machine for a Windows test under Wine, which starts a Linux program but
# gives the test no handle to wait on: the program's standard output and error go to the files
# out and err of FOLDER, and its exit status (124 or 137 when it did not end within SECONDS and
# was stopped) to the file status, which appears whole only when the program has ended.
# Usage: host_run.sh FOLDER SECONDS PROGRAM [ARGUMENT...]
folder=$1
seconds=$2
shift 2
status=0
timeout --kill-after=5 "$seconds" "$@" >"$folder/out" 2>"$folder/err" </dev/null || status=$?
echo "$status" >"$folder/status.part" && mv "$folder/status.part" "$folder/status"
