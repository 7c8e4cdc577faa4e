# Scripted answers of the fake wpa_cli (see wifi_board.h for the files that
# steer it).  Builtins only: every fork of a fake tool costs time on a loaded
# machine.
dir="${0%/*}"
args=("$@")
prefix="Selected interface 'wlan0'"$'\n'
if [ "${args[0]}" = "-i" ]; then args=("${args[@]:2}"); prefix=""; fi
# With times.log present, each call notes when it ran, in seconds.
if [ -f "$dir/times.log" ]; then
  printf '%s %s\n' "${EPOCHREALTIME/[!0-9]/.}" "${args[*]}" >> "$dir/times.log"
fi

# answer <command words...>: the reply to one command; false when the
# command is steered to fail.
answer() {
  local cmd="$1" key="$1"
  if [ "$cmd" = set_network ]; then key="set_network.$3"; fi
  if [ -f "$dir/crash.$key" ]; then kill -KILL $$; fi
  if [ -f "$dir/delay.$key" ]; then
    # Waits that many seconds before it answers (bash's own read times
    # out: no child process outlives a tool that is killed meanwhile).
    read -r seconds < "$dir/delay.$key"
    read -r -t "$seconds" _ <> "$dir/delay.fifo"
  fi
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
  elif [ -f "$dir/fail.$key" ] && [ -n "$interactive" ]; then
    printf '%sFAIL\n' "$prefix"
  else
    printf '%sOK\n' "$prefix"
  fi
  [ ! -f "$dir/fail.$key" ]
}

interactive=""
if [ "${#args[@]}" -eq 0 ]; then
  # Interactive mode: commands from standard input, one a line, each
  # recorded in input.log, until "quit" or the end of the input.  A failing
  # command is told by its reply; the tool itself ends well.
  interactive=1
  prefix=""
  if [ -p "$dir/hang.fifo" ]; then
    # No supplicant to talk to: the tool waits for one and reads no input.
    exec 3<> "$dir/hang.fifo"
    read -r -u 3 _
  fi
  printf '\nInteractive mode\n\n> '
  while IFS= read -r line; do
    printf '%s\n' "$line" >> "$dir/input.log"
    [ "$line" = quit ] && break
    read -r -a words <<< "$line"
    answer "${words[@]}"
    printf '> '
  done
  exit 0
fi
answer "${args[@]}" || exit 1
exit 0
