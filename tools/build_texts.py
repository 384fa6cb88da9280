"""Gathers assets/text/TABLE/*.tsv into the two text sheets, and checks every row on the way."""
import json
import re
import sys

from pipeline import ASSETS, ROOT, output_folder, write

LANGUAGES = ["English", "ChineseSimplified", "ChineseTraditional", "Japanese", "Korean"]
COLUMNS = ["Id", "Tag", *LANGUAGES]
SHEETS = {"text_language": ["Entity", "UI", "Narrative"], "text_vantoric": ["Vantoric"]}


def fault_of(cells, known):
    if len(cells) != len(COLUMNS):
        return f"{len(cells)} columns in place of {len(COLUMNS)}"
    key, _, *texts = cells
    if key in known:
        return f"{key} stands twice in this table"
    if not all(texts):
        return f"{key} lacks a language"
    if len({frozenset(re.findall(r"\{\d+", text)) for text in texts}) > 1:
        return f"the languages of {key} differ in their placeholders"
    return None


def read_table(name):
    rows = {}
    for path in sorted((ASSETS / "text" / name.lower()).glob("*.tsv")):
        for number, line in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
            cells = line.replace("\\n", "\n").split("\t")
            if not line or line.startswith("#") or cells == COLUMNS:
                continue
            if fault := fault_of(cells, rows):
                sys.exit(f"{path.relative_to(ROOT)}:{number}: {fault}")
            rows[cells[0]] = dict(zip(COLUMNS, cells))
    return list(rows.values())


def main():
    for sheet, tables in SHEETS.items():
        content = {table: read_table(table) for table in tables}
        write(output_folder() / "Text Sheets" / f"{sheet}.json", json.dumps(content, ensure_ascii=False))


if __name__ == "__main__":
    main()
