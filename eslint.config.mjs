// SPDX-License-Identifier: GPL-3.0-or-later
// ESLint's settings for the page's script and the Node.js tools that drive
// it: the recommended rules and a few more that catch faults, none about
// layout, which follows the files' own.
import js from "@eslint/js";
import globals from "globals";

export default [
  {
    ignores: ["build/", "node_modules/"],
  },
  js.configs.recommended,
  {
    rules: {
      "array-callback-return": "error",
      "default-case-last": "error",
      eqeqeq: ["error", "always"],
      "no-constructor-return": "error",
      "no-eval": "error",
      "no-extend-native": "error",
      "no-implicit-globals": "error",
      "no-implied-eval": "error",
      "no-new-func": "error",
      "no-new-wrappers": "error",
      "no-return-assign": "error",
      "no-self-compare": "error",
      "no-sequences": "error",
      "no-template-curly-in-string": "error",
      "no-throw-literal": "error",
      "no-unmodified-loop-condition": "error",
      "no-unreachable-loop": "error",
      "no-unused-expressions": ["error", { allowShortCircuit: true, allowTernary: true }],
      // A name led by `_` is kept for its place in a list of arguments.
      "no-unused-vars": [
        "error",
        {
          args: "after-used",
          argsIgnorePattern: "^_",
          caughtErrors: "all",
          caughtErrorsIgnorePattern: "^_",
          ignoreRestSiblings: true,
        },
      ],
      "no-use-before-define": ["error", { functions: false, classes: true, variables: true }],
      "no-useless-concat": "error",
      "no-var": "error",
      "prefer-const": ["error", { destructuring: "all" }],
    },
  },
  // The page's script and its decisions: modules, which the page inlines as
  // classic scripts, over the module that Emscripten's output defines.
  {
    files: ["web/**/*.js"],
    languageOptions: {
      sourceType: "module",
      globals: { ...globals.browser, PolicyIterationModule: "readonly" },
    },
  },
  {
    files: ["**/*.mjs"],
    languageOptions: {
      sourceType: "module",
      globals: { ...globals.node },
    },
  },
  // The functions the page's check and benchmark hand to the page
  // (page.evaluate and the like) run in the browser, so its names are
  // known there too.
  {
    files: ["tests/web/**/*.mjs", "bench/**/*.mjs"],
    languageOptions: {
      globals: { ...globals.browser, ...globals.node },
    },
  },
];
