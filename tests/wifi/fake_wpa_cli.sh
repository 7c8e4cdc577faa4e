# Scripted answers of the fake wpa_cli (see wifi_board.h for the files that
# steer it).  Builtins only: every fork of a fake tool costs time on a loaded
# machine.
dir="${0%/*}"
args=("$@")
prefix="Selected interface 'wlan0'"$'\n'
if [ "${args[0]}" = "-i" ]; then args=("${args[@]:2}"); prefix=""; fi
cmd="${args[0]}"
key="$cmd"
if [ "$cmd" = set_network ]; then key="set_network.${args[2]}"; fi
if [ -f "$dir/crash.$key" ]; then kill -KILL $$; fi
if [ -f "$dir/reply.$key" ]; then
  IFS= read -r -d '' reply < "$dir/reply.$key"
  printf '%s%s\n' "$prefix" "$reply"
elif [ "$cmd" = status ]; then
  n=0
  [ -f "$dir/status.count" ] && read -r n < "$dir/status.count"
  n=$((n + 1))
  echo "$n" > "$dir/status.count"
  mapfile -t states < "$dir/states"
  state="${states[n - 1]:-${states[-1]}}"
  printf '%sbssid=d4:d9:19:aa:bb:cc\nssid=GP1\nid=0\n' "$prefix"
  if [ "$state" != none ]; then printf 'wpa_state=%s\n' "$state"; fi
else
  printf '%sOK\n' "$prefix"
fi
if [ -f "$dir/fail.$key" ]; then exit 1; fi
exit 0
