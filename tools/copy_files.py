"""Copies the resources that the programs read just as they are written."""
from pipeline import ASSETS, output_folder, write

# Source folder: its place among the resources.
FOLDERS = {"layouts": "layouts", "effects": "Effects", "rigs": "Rigs", "data": "."}


def main():
    for source, target in FOLDERS.items():
        for path in (ASSETS / source).rglob("*"):
            if path.is_file():
                write(output_folder() / target / path.relative_to(ASSETS / source), path.read_bytes())


if __name__ == "__main__":
    main()
