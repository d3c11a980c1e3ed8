#!/usr/bin/env python3
"""Puts a PNG into the user's guide as the data of its <img id="ID">, so that the guide stays one
file wherever it is installed.

    scripts/embed-screenshot.py help/guide.html ID docs/screenshot.png
"""
import base64
import re
import sys

guide, image_id, png = sys.argv[1:4]
with open(png, "rb") as f:
    data = base64.b64encode(f.read()).decode("ascii")
with open(guide, encoding="utf-8") as f:
    html = f.read()
pattern = re.compile(r'(<img id="' + re.escape(image_id) + r'"[^>]*? src=")[^"]*(")')
html, count = pattern.subn(lambda m: m.group(1) + "data:image/png;base64," + data + m.group(2), html)
if count != 1:
    sys.exit(f"{guide}: no <img id=\"{image_id}\" ... src=\"...\"> to fill")
with open(guide, "w", encoding="utf-8") as f:
    f.write(html)
