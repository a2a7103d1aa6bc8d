// SPDX-License-Identifier: GPL-3.0-or-later
// The number format and the language the page takes for whatever the
// browser says its language is: Intl's where Intl takes the tag, the C
// locale's (point, hyphen-minus, English) where it does not.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import decide from "../../../web/page-decisions.js";

// Intl's parts of -1.5, as the page asks for them; the tags it was asked for.
function intl(asked) {
  return (tag) => {
    asked.push(tag);
    return new Intl.NumberFormat(tag).formatToParts(-1.5);
  };
}

const english = { decimal: ".", minus: "-", language: "en" };

describe("pageLocale", () => {
  const cases = [
    { name: "the C locale, as WebKitGTK gives it", tag: "C", want: english, asks: [] },
    { name: "the C locale with a code set", tag: "C.UTF-8", want: english, asks: [] },
    { name: "POSIX, which Intl would take for a language", tag: "POSIX", want: english, asks: [] },
    { name: "empty", tag: "", want: english, asks: [] },
    { name: "no string: undefined", tag: undefined, want: english, asks: [] },
    { name: "no string: null", tag: null, want: english, asks: [] },
    { name: "a private tag Intl rejects", tag: "x-bogus", want: english, asks: ["x-bogus"] },
    { name: "not a tag at all", tag: "123", want: english, asks: ["123"] },
    { name: "a POSIX name, English", tag: "en_US", want: { decimal: ".", minus: "-", language: "en-US" }, asks: ["en-US"] },
    {
      name: "a POSIX name with code set and modifier, Italian",
      tag: "it_IT.UTF-8@euro",
      want: { decimal: ",", minus: "-", language: "it-IT" },
      asks: ["it-IT"],
    },
    { name: "a BCP 47 tag, Italian", tag: "it-IT", want: { decimal: ",", minus: "-", language: "it-IT" }, asks: ["it-IT"] },
    { name: "a BCP 47 tag, English", tag: "en-GB", want: { decimal: ".", minus: "-", language: "en-GB" }, asks: ["en-GB"] },
  ];
  for (const { name, tag, want, asks } of cases) {
    test(name, (t) => {
      if (want.language !== "en" && new Intl.NumberFormat(want.language).resolvedOptions().locale !== want.language) {
        t.skip(`this Node.js has no ${want.language}`);
        return;
      }
      const asked = [];
      assert.deepEqual(decide.pageLocale(tag, intl(asked)), want);
      assert.deepEqual(asked, asks);
    });
  }

  test("any error of the format's is the C locale's, not the page's end", () => {
    const throwing = () => {
      throw new TypeError("no Intl here");
    };
    assert.deepEqual(decide.pageLocale("it-IT", throwing), english);
  });
});
