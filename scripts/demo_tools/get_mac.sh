#!/usr/bin/env bash
# Demo stand-in for the board script that prints the Wi-Fi MAC address.
echo "02:00:5e:10:00:01"
