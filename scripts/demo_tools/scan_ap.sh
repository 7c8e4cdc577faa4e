#!/usr/bin/env bash
# Demo stand-in for the board's access-point scan: two empty lines, then
# one line per camera network (BSSID, signal, flags and name between double
# quotes), here only the simulated camera's.
set -u
dir=$(cd "$(dirname "$0")" && pwd)
ssid=$(cat "$dir/network" 2>/dev/null || echo demo-camera)
printf '\n\nD4:D9:19:DE:40:01"56"x"%s"\n' "$ssid"
