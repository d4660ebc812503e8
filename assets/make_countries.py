"""Writes the packaged country list from the ISO 3166-1 table of iso-codes.

Usage: make_countries.py iso_3166-1.json OUTPUT
"""

import json
import sys
from pathlib import Path


def main(table, output):
    entries = json.loads(table.read_text(encoding="utf-8"))["3166-1"]
    countries = [
        {"Name": entry.get("common_name", entry["name"]), "Code": entry["alpha_2"]}
        for entry in entries
    ]
    countries.sort(key=lambda country: country["Code"])
    output.parent.mkdir(parents=True, exist_ok=True)
    output.write_text(json.dumps({"Wrapper": countries}, ensure_ascii=False), encoding="utf-8")


if __name__ == "__main__":
    main(*map(Path, sys.argv[1:]))
