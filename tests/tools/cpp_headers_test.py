"""The picture generator's reader of the C++ headers works a constant out as the compiler does, or refuses it.

Run with the folder for its scratch headers: python3 -B cpp_headers_test.py <folder>.
"""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools" / "pictures"))
import cpp_headers  # noqa: E402

SCRATCH = None


def read(text, name):
    with tempfile.TemporaryDirectory(dir=SCRATCH) as folder:
        header = pathlib.Path(folder) / "numbers.h"
        header.write_text(text, encoding="utf-8")
        return cpp_headers.numbers(header, name)


class ReadNumbers(unittest.TestCase):
    def test_a_constant_written_with_other_constants_is_worked_out(self):
        text = ("inline constexpr int kCount = 40;\n"
                "inline constexpr int kSide = kCount / 4;\n"
                "inline constexpr int kThird = 3 * kSide;\n")
        self.assertEqual(read(text, "kThird"), (30,))

    def test_a_quotient_is_cut_towards_zero_as_in_cpp(self):
        self.assertEqual(read("inline constexpr int kHalf = -7 / 2;\n", "kHalf"), (-3,))

    def test_what_is_no_whole_number_expression_is_refused(self):
        for text in ('inline constexpr const char* kName = "GO";\n', "inline constexpr long kName = 200L;\n",
                     "inline constexpr int kName = other::kSide;\n"):
            with self.subTest(text=text), self.assertRaises(ValueError):
                read(text, "kName")


if __name__ == "__main__":
    SCRATCH = sys.argv.pop(1)
    unittest.main()
