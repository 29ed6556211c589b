#!/usr/bin/env python3
"""What a tosser stored in *.MSG files (FTS-0001's stored message): the
190-byte header, whose name fields end at their first NUL, then the text up
to its NUL. Writes beside each FILE its addressee, FILE.to, and its text,
FILE.text, for a shell script to compare.

usage: msg_file.py FILE..."""

import sys

TO_NAME = slice(36, 72)


def main():
    for path in sys.argv[1:]:
        with open(path, "rb") as msg:
            data = msg.read()
        with open(path + ".to", "wb") as to:
            to.write(data[TO_NAME].split(b"\0")[0] + b"\n")
        with open(path + ".text", "wb") as text:
            text.write(data[190:].split(b"\0")[0])


if __name__ == "__main__":
    main()
