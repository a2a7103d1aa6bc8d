// SPDX-License-Identifier: GPL-3.0-or-later
// What the checks do to the page as its user would, wherever they need it.

// Shows the picture of the board, or hides it, through the bar's button;
// nothing when it is so already.
export async function showPicture(page, shown = true) {
  await page.evaluate((shown) => {
    const button = document.getElementById("ShowPicture");
    if ((button.getAttribute("aria-pressed") === "true") !== shown) {
      button.click();
    }
  }, shown);
}

// Tells the page that the boxes' texts changed, as an edit does.
export async function edited(page) {
  await page.evaluate(() =>
    document.getElementById("Form1").querySelector("input").dispatchEvent(new Event("input", { bubbles: true })),
  );
}
