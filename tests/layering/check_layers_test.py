#!/usr/bin/env python3
"""The layering check itself, on small trees made for it: both include forms of our headers
are checked, system and library headers are not, and a tree without src/ never passes."""
import contextlib
import io
import pathlib
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True   # no cache files in the source tree
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import check_layers  # noqa: E402


def check(files):
    """Writes the files into a fresh tree and answers the check's exit code and output."""
    with tempfile.TemporaryDirectory() as root:
        for name, text in files.items():
            path = pathlib.Path(root) / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            code = check_layers.main(root)
        return code, out.getvalue()


class CheckLayers(unittest.TestCase):
    def test_cases(self):
        cases = [
            ("a lower tier may be included", {"src/script/a.cpp": '#include "values/pzShort.h"\n'}, 0),
            ("a higher tier in quotes", {"src/values/a.cpp": '#include "script/pzScript.h"\n'}, 1),
            ("a higher tier in angle brackets", {"src/values/a.cpp": "#include <script/pzScript.h>\n"}, 1),
            ("angle brackets without a space", {"src/values/a.h": "#include<script/pzScript.h>\n"}, 1),
            ("system and library headers",
             {"src/values/a.cpp": "#include <vector>\n#include <sys/stat.h>\n#include <cairo/cairo.h>\n"}, 0),
            ("stand-ins in angle brackets", {"src/values/a.cpp": "#include <macos/Files.h>\n"}, 0),
            ("a stand-in reaching into the system",
             {"src/values/a.cpp": "", "platform/macos/A.cpp": "#include <values/pzShort.h>\n"}, 1),
            ("an unknown folder of ours in quotes", {"src/values/a.cpp": '#include "nowhere/x.h"\n'}, 1),
            ("a folder with no place in the order", {"src/nowhere/a.cpp": ""}, 1),
            ("no src/ folder at all", {"other/a.cpp": '#include "script/pzScript.h"\n'}, 1),
            ("an empty tree", {}, 1),
        ]
        for name, files, expected in cases:
            with self.subTest(name):
                code, output = check(files)
                self.assertEqual(code, expected, output)
                self.assertIn("1 failed" if expected else "0 failed", output)


if __name__ == "__main__":
    unittest.main()
