"""The command line: it answers and exits at once, with no display server to open a window on."""

import os
import subprocess
import tempfile
import unittest

PROGRAM = os.environ.get("RUMONA_PROGRAM", "")


def run(*args, locale="C.UTF-8"):
    # No display of any kind: a program that tried to open a window here would abort.
    env = {k: v for k, v in os.environ.items()
           if not k.startswith(("DISPLAY", "WAYLAND_", "QT_QPA", "XDG_SESSION", "LC_", "LANG"))}
    env["LANG"] = locale
    with tempfile.TemporaryDirectory() as work:
        done = subprocess.run([PROGRAM, *args], env=env, cwd=work, capture_output=True, text=True,
                              timeout=20, stdin=subprocess.DEVNULL)
        left = os.listdir(work)
    return done, left


class CommandLine(unittest.TestCase):
    def setUp(self):
        if not PROGRAM or not os.access(PROGRAM, os.X_OK):
            self.fail(f"RUMONA_PROGRAM must name the rumona binary, not {PROGRAM!r}")

    def test_version_and_help_answer_without_a_display(self):
        done, left = run("--version")
        # The version written out on purpose, a yardstick outside the build, which takes it from
        # project(VERSION); bump it with the release.
        self.assertEqual((done.returncode, done.stdout), (0, "rumona 3.0\n"), done.stderr)
        self.assertEqual(left, [], "files written by --version")
        done, _ = run("--help")
        self.assertEqual(done.returncode, 0, done.stderr)
        for option in ("--help", "--version"):
            self.assertIn(option, done.stdout, "the usage text names each option")

    def test_the_usage_text_speaks_the_users_language(self):
        for locale, description in (("C.UTF-8", "犬のムクルやその飼い主と対戦するリバーシ"),
                                    ("en_US.UTF-8", "Reversi against a dog and its owner")):
            with self.subTest(locale=locale):
                done, _ = run("--help", locale=locale)
                self.assertEqual(done.returncode, 0, done.stderr)
                self.assertIn(description, done.stdout.splitlines())

    def test_an_unknown_option_is_an_error(self):
        done, _ = run("--no-such-option")
        self.assertEqual(done.returncode, 1, (done.stdout, done.stderr))
        self.assertIn("no-such-option", done.stderr, "the error names the option")


if __name__ == "__main__":
    unittest.main()
