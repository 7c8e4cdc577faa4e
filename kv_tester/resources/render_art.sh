#!/usr/bin/env bash
# Draws the pictures of kv_tester with ImageMagick: the information page's
# background and the six battery pictures.  Flat shapes in a few colours,
# our own drawing.  The PNGs are committed beside this script; run it again
# after changing a picture.
set -euo pipefail
cd "$(dirname "$0")/images"
bold=/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf

# The information page: black, the product's name and model in grey on the
# line at y 80 to 105 that ends where the version label (x 203) begins.
convert -size 320x240 xc:black -font "$bold" -pointsize 17 -fill 'rgb(150,150,150)' \
  -annotate +44+99 'OMBRA-K  R320' -strip PNG32:kv_test_info.png

# A battery lying on its side, outlined in white, terminal at the right,
# with a fill of the given width and colour that grows from the terminal end.
battery() {
  local out=$1 width=$2 colour=$3
  local draw=(-fill none -stroke white -strokewidth 3 -draw 'roundrectangle 4,6 60,37 4,4'
              -stroke none -fill white -draw 'rectangle 62,15 67,28')
  if [ "$width" -gt 0 ]; then
    draw+=(-fill "$colour" -draw "rectangle $((56 - width)),11 55,32")
  fi
  convert -size 72x44 xc:black "${draw[@]}" -strip PNG32:"$out"
}
battery kv_bat_lv_0.png 0 none
battery kv_bat_lv_1.png 12 'rgb(232,56,40)'
battery kv_bat_lv_2.png 24 'rgb(243,152,0)'
battery kv_bat_lv_3.png 47 'rgb(34,172,56)'

# Charging: the battery outline with a blue lightning bolt inside.
convert -size 72x44 xc:black -fill none -stroke white -strokewidth 3 -draw 'roundrectangle 4,6 60,37 4,4' \
  -stroke none -fill white -draw 'rectangle 62,15 67,28' \
  -fill 'rgb(8,123,198)' -draw 'polygon 36,9 20,24 30,24 26,35 44,19 34,19 38,9' -strip PNG32:kv_bat_charge.png

# No battery known yet: nothing visible.
convert -size 72x44 xc:black -strip PNG32:kv_bat_lv_4.png
