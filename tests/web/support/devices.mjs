// SPDX-License-Identifier: GPL-3.0-or-later
// The screens the page is checked on: two desktops', a tablet's, and a
// phone's both ways, as the options of a browser's context.

const touch = { hasTouch: true, isMobile: true };
export const devices = [
  { name: "desktop 1366×768", viewport: { width: 1366, height: 768 } },
  { name: "desktop 1920×1080", viewport: { width: 1920, height: 1080 } },
  { name: "tablet 820×1180", viewport: { width: 820, height: 1180 }, ...touch },
  { name: "phone 390×844", viewport: { width: 390, height: 844 }, ...touch },
  { name: "phone 844×390", viewport: { width: 844, height: 390 }, ...touch },
];
export const touchDevices = devices.filter((device) => device.hasTouch);

export function contextOptions({ name, ...options }) {
  return options;
}
