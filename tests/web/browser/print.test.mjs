// Printed, the window comes out whole on one page in landscape, at 100 %,
// without the bar, on A4 and on Letter. The PDF is Chromium's.

import { check } from "../support/fixture.mjs";
import { contextOptions, devices } from "../support/devices.mjs";

// Printed, the window comes out whole on one page in landscape, at 100 %,
// without the bar.
async function checkPrint({ openPage, release, expectEqual, tables }) {
  const page = await openPage("it-IT", contextOptions(devices[1]));
  for (const format of ["A4", "Letter"]) {
    const pdf = (await page.pdf({ format, preferCSSPageSize: true })).toString("latin1");
    const pages = pdf.match(/\/Type\s*\/Page\b/g)?.length ?? 0;
    const box = pdf.match(/\/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\]/);
    expectEqual(`print on ${format}: one page, in landscape`, [pages, box !== null && Number(box[1]) > Number(box[2])], [
      1,
      true,
    ]);
  }
  await page.emulateMedia({ media: "print" });
  const printed = await page.evaluate(() => {
    const r = document.getElementById("Form1").getBoundingClientRect();
    const bar = document.getElementById("Bar");
    return [r.width, r.height, bar ? getComputedStyle(bar).display : null];
  });
  expectEqual("print: the window at 100 %, no bar", printed, [...tables.client, "none"]);
  await release(page);
}

check("print", {}, checkPrint);
