#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws every picture of the program and of the resource library with ImageMagick (and rsvg-convert for the
# emblem, which is drawn as SVG). The outputs are committed, so the build itself never needs them; run this
# script again (from any folder) after changing a drawing.
#
#   resources/app/      the program's own pictures (splash JPEGs, About logo, icon, tool, tree, menu and
#                       search result PNGs), each also at twice the size as NAME@2x, which Qt takes on
#                       screens scaled by 2
#   resources/desktop/  the desktop icon: the emblem's SVG and the hicolor theme's sizes drawn from it
#   resources/library/  the GIF pictures that the pages of the resource library address
set -eu

here=$(cd "$(dirname "$0")" && pwd)
app="$here/app"
lib="$here/library"
desktop="$here/desktop"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

serif=$(fc-match -f '%{file}' 'DejaVu Serif:bold')
serif_plain=$(fc-match -f '%{file}' 'DejaVu Serif')
sans=$(fc-match -f '%{file}' 'DejaVu Sans:bold')

# The one palette of every picture.
ink='#1d4e4e'       # deep teal: outlines and glyphs
teal='#2f7f7f'      # teal: fills
pale='#e0f0f0'      # the header band's colour
gold='#c8963c'      # accent
paper='#fbfaf4'     # page white
bar='#95aec2'       # the search pages' rule

# Byte-stable outputs: no time stamps, no comments, no profiles.
png_out() { convert "$1" -strip -define png:exclude-chunks=date,time,text,zTXt,tEXt,iTXt "PNG32:$2"; }
gif_out() { convert "$1" -strip "$2"; }
jpg_out() { convert "$1" -strip -interlace none -sampling-factor 2x2 -quality 90 "JPEG:$2"; }

# A glyph is drawn on a 96 x 96 canvas with MVG and scaled down, so every size shares one look.
# Arguments: output size, MVG drawing, output file.
glyph() {
    convert -size 96x96 xc:none -draw "$2" "$work/g.png"
    convert "$work/g.png" -filter Lanczos -resize "$1x$1" "$work/s.png"
    png_out "$work/s.png" "$3"
}

# --- glyph drawings (96 x 96) -------------------------------------------------------------------------
house="stroke $ink stroke-width 7 stroke-linejoin round fill $pale
  polygon 14,46 48,14 82,46 72,46 72,84 24,84 24,46
  stroke none fill $gold rectangle 41,58 55,84"
arrow_left="stroke none fill $teal polygon 10,48 46,14 46,34 86,34 86,62 46,62 46,82
  stroke $ink stroke-width 5 stroke-linejoin round fill none polygon 10,48 46,14 46,34 86,34 86,62 46,62 46,82"
arrow_right="stroke none fill $teal polygon 86,48 50,14 50,34 10,34 10,62 50,62 50,82
  stroke $ink stroke-width 5 stroke-linejoin round fill none polygon 86,48 50,14 50,34 10,34 10,62 50,62 50,82"
magnifier="stroke $ink stroke-width 9 fill $pale circle 40,40 40,12
  stroke $gold stroke-width 14 stroke-linecap round line 61,61 84,84"
info="stroke $ink stroke-width 5 fill $teal circle 48,48 48,8
  stroke none fill white circle 48,27 48,20 roundrectangle 41,39 55,76 3,3"
question="stroke $ink stroke-width 5 fill $teal circle 48,48 48,8
  stroke none fill white font '$sans' font-size 58 text 31,70 '?'"
goto="stroke none fill $teal polygon 58,48 30,22 30,38 8,38 8,58 30,58 30,74
  stroke $ink stroke-width 4 stroke-linejoin round fill none polygon 58,48 30,22 30,38 8,38 8,58 30,58 30,74
  stroke none fill $gold roundrectangle 68,12 84,84 4,4
  stroke $ink stroke-width 4 fill none roundrectangle 68,12 84,84 4,4"
database="stroke $ink stroke-width 6 fill $teal rectangle 18,22 78,74
  fill $teal ellipse 48,74 30,11 0,180
  stroke none fill $teal rectangle 21,22 75,72
  stroke $ink stroke-width 6 fill $pale ellipse 48,22 30,11 0,360
  stroke $gold stroke-width 5 fill none ellipse 48,48 30,11 0,180"
printer="stroke $ink stroke-width 5 fill white rectangle 26,8 70,40
  stroke $ink stroke-width 6 fill $teal roundrectangle 8,34 88,72 8,8
  stroke none fill $gold circle 76,46 76,42
  stroke $ink stroke-width 5 fill white rectangle 24,58 72,90
  stroke $teal stroke-width 4 line 32,68 64,68 line 32,78 56,78"
ribbon="stroke $ink stroke-width 5 stroke-linejoin round fill $gold polygon 24,8 72,8 72,88 48,66 24,88"
ribbon_plus="$ribbon stroke white stroke-width 8 line 48,22 48,50 line 34,36 62,36"
ribbon_minus="$ribbon stroke $ink stroke-width 8 line 34,36 62,36"
ribbon_last="$ribbon stroke none fill white polygon 32,36 52,20 52,52 stroke white stroke-width 6 line 62,20 62,52"
book="stroke $ink stroke-width 5 stroke-linejoin round fill $teal roundrectangle 18,8 78,88 6,6
  stroke none fill $pale rectangle 26,16 70,80
  stroke none fill $gold rectangle 34,28 62,36"
books="stroke $ink stroke-width 4 fill $teal rectangle 6,62 90,86
  fill $gold rectangle 12,40 84,62
  fill $pale rectangle 18,14 78,40
  stroke $ink stroke-width 3 line 24,27 72,27"

# --- the program's pictures ----------------------------------------------------------------------------
# The emblem, an open book on a teal tile, for the icons, the About logo and the splash: drawn as SVG (the
# scalable desktop icon itself) and rendered large once, so that every size is scaled down from one picture.
rsvg-convert -w 768 -h 768 "$desktop/example.velkarin.Mirtovan.svg" -o "$work/emblem.png"
for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "$desktop/hicolor/${size}x${size}/apps"
    convert "$work/emblem.png" -filter Lanczos -resize "${size}x${size}" "$work/icon.png"
    png_out "$work/icon.png" "$desktop/hicolor/${size}x${size}/apps/example.velkarin.Mirtovan.png"
done
# The search results' line picture: a 16 x 15 magnifier in teal shades on white, white being transparent
# where it is drawn.
convert -size 96x90 xc:white -draw "stroke $ink stroke-width 10 fill $pale circle 38,38 38,12
  stroke $teal stroke-width 14 stroke-linecap round line 58,58 82,80" \
    "$work/result-source.png"
convert "$work/result-source.png" -filter Lanczos -resize '16x15!' "$work/result.png"
png_out "$work/result.png" "$app/search_result.png"
convert "$work/result-source.png" -filter Lanczos -resize '32x30!' "$work/result2.png"
png_out "$work/result2.png" "$app/search_result@2x.png"

# Splash pictures at scale $1, saved with the file name suffix $2: a dark teal field with a faint lattice,
# the emblem, the name and a gold rule; and the small side picture.
splash() {
    s=$1
    lattice=""
    x=0
    while [ $x -lt 340 ]; do
        y=0
        while [ $y -lt 140 ]; do
            lattice="$lattice polygon $(((x + 20) * s)),$(((y + 2) * s)) $(((x + 38) * s)),$(((y + 20) * s))"
            lattice="$lattice $(((x + 20) * s)),$(((y + 38) * s)) $(((x + 2) * s)),$(((y + 20) * s))"
            lattice="$lattice rectangle $(((x + 8) * s)),$(((y + 8) * s)) $(((x + 32) * s)),$(((y + 32) * s))"
            y=$((y + 40))
        done
        x=$((x + 40))
    done
    convert -size $((319 * s))x$((120 * s)) gradient:'#163f3f'-'#2a6b6b' \
        -fill none -stroke '#2c6767' -strokewidth "$s" -draw "$lattice" -stroke none \
        \( "$work/emblem.png" -filter Lanczos -resize $((72 * s))x$((72 * s)) \) \
        -geometry +$((18 * s))+$((24 * s)) -compose over -composite \
        -font "$serif" -pointsize $((34 * s)) -fill "$paper" -annotate +$((104 * s))+$((64 * s)) 'Mirtovan' \
        -stroke "$gold" -strokewidth $((2 * s)) -draw "line $((106 * s)),$((76 * s)) $((300 * s)),$((76 * s))" \
        -stroke none -font "$serif_plain" -pointsize $((11 * s)) -fill "$pale" \
        -annotate +$((106 * s))+$((96 * s)) 'The hadith collections in English' \
        "$work/splash_main.png"
    jpg_out "$work/splash_main.png" "$app/splash_main$2.jpg"
    convert -size $((75 * s))x$((58 * s)) gradient:'#2a6b6b'-'#163f3f' \
        \( "$work/emblem.png" -filter Lanczos -resize $((46 * s))x$((46 * s)) \) \
        -geometry +$((15 * s))+$((6 * s)) -compose over -composite "$work/splash_side.png"
    jpg_out "$work/splash_side.png" "$app/splash_side$2.jpg"
}

for scale in 1 2; do
    suffix=""
    [ $scale -eq 1 ] || suffix="@${scale}x"
    for name in home:house back:arrow_left forward:arrow_right search:magnifier info:info goto:goto \
                plugin:database print:printer help:question; do
        eval "drawing=\$${name#*:}"
        glyph $((24 * scale)) "$drawing" "$app/tool_${name%%:*}$suffix.png"
    done
    glyph $((16 * scale)) "$house" "$app/tree_home$suffix.png"
    glyph $((16 * scale)) "$books" "$app/tree_collection$suffix.png"
    glyph $((16 * scale)) "$book" "$app/tree_book$suffix.png"
    i=0
    for drawing in printer magnifier info house arrow_left arrow_right goto database question \
                   ribbon_plus ribbon ribbon_minus ribbon_last; do
        eval "d=\$$drawing"
        glyph $((16 * scale)) "$d" "$app/menu_$i$suffix.png"
        i=$((i + 1))
    done
    convert "$work/emblem.png" -filter Lanczos -resize $((64 * scale))x$((64 * scale)) "$work/icon.png"
    png_out "$work/icon.png" "$app/app_icon$suffix.png"
    convert "$work/emblem.png" -filter Lanczos -resize "$((46 * scale))x$((45 * scale))!" "$work/logo.png"
    png_out "$work/logo.png" "$app/about_logo$suffix.png"
    splash $scale "$suffix"
done

# --- the resource library's pictures -------------------------------------------------------------------
# Header band tile: a soft fall from light to the band colour over the picture's height, then flat,
# so a taller band repeats without a seam.
convert -size 4x64 gradient:'#f1f8f8'-'#d5e9e9' \( -size 4x64 xc:'#d5e9e9' \) -append "$work/band.png"
gif_out "$work/band.png" "$lib/title_background.gif"
# Header band picture: a stack of books.
convert -size 96x96 xc:none -draw "$books" -filter Lanczos -resize 56x56 \
    -bordercolor none -border 8x4 -background '#e3f1f1' -flatten -transparent '#e3f1f1' "$work/hb.png"
gif_out "$work/hb.png" "$lib/hadith_books.gif"
# Record marker: a small gold diamond in a teal frame.
convert -size 96x96 xc:none -stroke "$ink" -strokewidth 8 -fill "$gold" \
    -draw 'polygon 48,8 88,48 48,88 8,48' -filter Lanczos -resize 14x14 \
    -background "$paper" -flatten -transparent "$paper" "$work/marker.png"
gif_out "$work/marker.png" "$lib/marker_off.gif"
# Search pages: a magnifier over a page (view) and over a stack of pages (report).
page="stroke $ink stroke-width 4 fill white rectangle 16,6 70,84
  stroke $bar stroke-width 4 line 24,20 62,20 line 24,32 62,32 line 24,44 50,44"
lens="stroke $ink stroke-width 7 fill '#e0f0f0c0' circle 58,56 58,36
  stroke $gold stroke-width 11 stroke-linecap round line 73,71 88,86"
convert -size 96x96 xc:none -draw "$page $lens" -filter Lanczos -resize 44x44 \
    -background "$paper" -flatten -transparent "$paper" "$work/sv.png"
gif_out "$work/sv.png" "$lib/searchview.gif"
convert -size 96x96 xc:none -draw "stroke $ink stroke-width 4 fill $pale rectangle 26,2 80,74
  rectangle 21,4 75,79 $page $lens" -filter Lanczos -resize 44x44 -background "$paper" -flatten \
    -transparent "$paper" "$work/sr.png"
gif_out "$work/sr.png" "$lib/searchreport.gif"
# The end of the rule under a search page's header: the rule fades out to the right, into the page.
convert -size 4x48 gradient:"$bar"-"$paper" -rotate -90 "$work/tr.png"
gif_out "$work/tr.png" "$lib/tr.gif"
# The dotted line under a result's heading.
convert -size 4x2 xc:"$paper" -fill "$bar" -draw 'point 0,0 point 1,0' -transparent "$paper" "$work/sp.png"
gif_out "$work/sp.png" "$lib/sp.gif"

echo "pictures written to $app, $desktop and $lib"
