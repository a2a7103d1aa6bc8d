// SPDX-License-Identifier: GPL-3.0-or-later
// Stylelint's settings for the page's style: the rules that catch faults
// (unknown properties, values, units, functions and selectors, invalid
// colours, duplicates), none about layout.
export default {
  extends: ["stylelint-config-recommended"],
  rules: {
    "color-no-invalid-hex": true,
    "function-no-unknown": true,
    "unit-no-unknown": true,
    // It compares selectors by their last element alone: it reports
    // `dialog button` after `#Form1 > button` and `#Bar button` after
    // `#Form1 > button:focus-visible`, which never match the same button.
    // The style is ordered by part of the page, window, boxes, bar and
    // guide, each whole.
    "no-descending-specificity": null,
  },
};
