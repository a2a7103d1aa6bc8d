// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal separator and minus sign taken from Intl's parts of -1.5.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import decide from "../../../web/page-decisions.js";

describe("numberSigns", () => {
  const parts = (minus, decimal) => [
    { type: "minusSign", value: minus },
    { type: "integer", value: "1" },
    { type: "decimal", value: decimal },
    { type: "fraction", value: "5" },
  ];
  const cases = [
    { name: "English: point and hyphen-minus", parts: parts("-", "."), want: { decimal: ".", minus: "-" } },
    { name: "Italian: comma", parts: parts("-", ","), want: { decimal: ",", minus: "-" } },
    {
      name: "Swedish: minus sign U+2212",
      parts: parts("\u2212", ","),
      want: { decimal: ",", minus: "\u2212" },
    },
    {
      name: "the literal and the group are not taken",
      parts: [{ type: "literal", value: " " }, { type: "group", value: "." }, ...parts("-", ",")],
      want: { decimal: ",", minus: "-" },
    },
    { name: "no parts: point and hyphen-minus", parts: [], want: { decimal: ".", minus: "-" } },
  ];
  for (const { name, parts: given, want } of cases) {
    test(name, () => {
      assert.deepEqual(decide.numberSigns(given), want);
    });
  }

  const locales = [
    { locale: "en-US", want: { decimal: ".", minus: "-" } },
    { locale: "it-IT", want: { decimal: ",", minus: "-" } },
    { locale: "sv-SE", want: { decimal: ",", minus: "\u2212" } },
  ];
  for (const { locale, want } of locales) {
    test(`from Intl's own parts in ${locale}`, (t) => {
      if (new Intl.NumberFormat(locale).resolvedOptions().locale !== locale) {
        t.skip(`this Node.js has no ${locale}`);
        return;
      }
      assert.deepEqual(decide.numberSigns(new Intl.NumberFormat(locale).formatToParts(-1.5)), want);
    });
  }
});

describe("firstFamily", () => {
  const cases = [
    { name: "double quotes", list: '"Window Sans", "DejaVu Sans", sans-serif', want: "Window Sans" },
    { name: "single quotes and spaces", list: " 'Window Sans' ,serif", want: "Window Sans" },
    { name: "no quotes", list: "sans-serif", want: "sans-serif" },
  ];
  for (const { name, list, want } of cases) {
    test(name, () => {
      assert.equal(decide.firstFamily(list), want);
    });
  }
});
