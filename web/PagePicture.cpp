// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/PagePicture.h"

#include <emscripten/emscripten.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "engine/Move.h"
#include "ui/ValueScale.h"
#include "web/PackedTexts.h"
#include "web/PictureLengths.h"

// Makes `count` elements in the namespace `space` in one call. `numbers`
// holds three for each: the index of the element it goes into (-1: the
// container), its number of attributes, and whether the picture redraws
// it; `texts`, split at `separator`, each one's tag, its attributes' names
// and values, and its text. Writes a handle to `made` of each element the
// picture redraws, and null for the others.
EM_JS(void, pi_create_svg,
      (emscripten::EM_VAL containerHandle, const char* space, const int* numbers, int count,
       const char* texts, int textsLength, int separator, emscripten::EM_VAL* made),
      {
          const container = Emval.toValue(containerHandle);
          const namespaceURI = UTF8ToString(space);
          const strings = UTF8ToString(texts, textsLength).split(String.fromCharCode(separator));
          const elements = [];
          let next = 0;
          for (let i = 0; i < count; ++i) {
              // The heap is read in 4-byte words, so the pointer is divided by four; element 2,
              // for example, has its parent, attribute count and redraw flag at words 6, 7 and 8
              // of `numbers`.
              const at = (numbers >> 2) + 3 * i;
              // SVG elements must be made in their own namespace: plain createElement would give
              // unknown HTML elements that draw nothing.
              const element = document.createElementNS(namespaceURI, strings[next++]);
              for (let a = HEAP32[at + 1]; a > 0; --a) {
                  element.setAttribute(strings[next], strings[next + 1]);
                  next += 2;
              }
              // The text takes a place among the strings even when it is empty, which keeps `next`
              // in step. An element with two attributes uses six strings: its tag, two names, two
              // values and its text.
              const text = strings[next++];
              if (text.length > 0) {
                  element.textContent = text;
              }
              (HEAP32[at] < 0 ? container : elements[HEAP32[at]]).appendChild(element);
              // Elements are numbered in the order they are made, so a parent must come before its
              // children in `numbers`.
              elements.push(element);
              // The new handle belongs to the C++ side, which releases it through the val that
              // takes ownership of it. A fixed element gets 0, so no handle is left to release.
              HEAP32[(made >> 2) + i] = HEAP32[at + 2] != 0 ? Emval.toHandle(element) : 0;
          }
      });

// Makes `count` writes: each sets an attribute of its element, or its text
// where its name is empty. `lengths` holds each one's name's and value's
// lengths, whose UTF-8 bytes follow one another in `bytes`.
EM_JS(void, pi_write,
      (const emscripten::EM_VAL* elements, const int* lengths, int count, const char* bytes), {
          const decoder = new TextDecoder();
          let at = bytes;
          const next = function(length) {
              // The length is in UTF-8 bytes, not in characters, so the slice is cut from the
              // bytes before it is decoded.
              const text = decoder.decode(HEAPU8.subarray(at, at + length));
              at += length;
              return text;
          };
          for (let i = 0; i < count; ++i) {
              const element = Emval.toValue(HEAP32[(elements >> 2) + i]);
              const name = next(HEAP32[(lengths >> 2) + 2 * i]);
              const value = next(HEAP32[(lengths >> 2) + 2 * i + 1]);
              // No attribute has an empty name, so an empty one is free to mean the element's
              // text.
              if (name.length == 0) {
                  element.textContent = value;
              } else {
                  element.setAttribute(name, value);
              }
          }
      });

namespace pi {

namespace {

using emscripten::val;

using picture::kCell;
using picture::kGrid;
using picture::kGridLeft;
using picture::kGridTop;
using picture::kHeight;
using picture::kLabelGap;
using picture::kLegendBar;
using picture::kLegendCaption;
using picture::kLegendText;
using picture::kLegendTop;
using picture::kMarkText;
using picture::kMarkTick;
using picture::kNumberBaseline;
using picture::kWidth;

constexpr const char* kSvg = "http://www.w3.org/2000/svg";

// An obstacle's fill: the wall's hatching, drawn in its paint.
constexpr const char* kWall = "url(#PictureWall)";
// The lines between the cells.
constexpr const char* kGridLine = "#7f7f7f";

// A terminal cell's mark: two rings about its centre.
constexpr const char* kTerminalMark =
    "M29 18A11 11 0 1 1 7 18A11 11 0 1 1 29 18M23 18A5 5 0 1 1 13 18A5 5 0 1 1 23 18";
// The mark of a Policy text that is no code: a circle struck through.
constexpr const char* kNotACodeMark =
    "M25 18A7 7 0 1 1 11 18A7 7 0 1 1 25 18M13.05 13.05L22.95 22.95";

// An arrow pointing up from the cell's centre; the others are it turned.
constexpr std::array<std::pair<double, double>, 7> kUpArrow = {{
    {-1.25, 0},
    {-1.25, -8.5},
    {-4.75, -8.5},
    {0, -15.5},
    {4.75, -8.5},
    {1.25, -8.5},
    {1.25, 0},
}};

// A length of the cell in quarters of a pixel, as a path writes it: "16.75".
std::string Quarters(double length) {
    // 16.75 gives 67 quarters: 67 / 4 is 16 and 67 % 4 is 3, which picks ".75". The length must
    // not be negative, since a negative remainder would index before the table.
    const long quarters = std::lround(length * 4);
    static constexpr const char* kFractions[] = {"", ".25", ".5", ".75"};
    return std::to_string(quarters / 4) + kFractions[quarters % 4];
}

// The outline of the arrows of a set of moves, bit m for kMoves[m].
std::string ArrowsPath(unsigned moves) {
    // Each move in the set adds one closed outline to the same path, so a cell needs a single path
    // element however many arrows it shows. No moves give an empty path.
    std::string path;
    for (std::size_t m = 0; m < kMoves.size(); ++m) {
        if ((moves & (1U << m)) == 0) {
            continue;
        }
        // The first corner of an arrow moves the pen (M) and the others draw lines (L), so two
        // arrows of one path are not joined by a line.
        char letter = 'M';
        for (auto [x, y] : kUpArrow) {
            // A quarter turn clockwise for each move after Up.
            for (std::size_t turn = 0; turn < m; ++turn) {
                // With y growing downwards, (x, y) to (-y, x) is a clockwise turn: the tip (0,
                // -15.5) goes to (15.5, 0), pointing right. The pair holds both new values before
                // either is assigned, so the old x is still there to be used. The order of kMoves
                // must therefore run clockwise from Up.
                std::tie(x, y) = std::pair{-y, x};
            }
            // The corners are relative to the cell's centre, and half a cell brings them into the
            // cell's own coordinates, where its top left corner is (0, 0).
            path += letter + Quarters(kCell / 2.0 + x) + " " + Quarters(kCell / 2.0 + y);
            letter = 'L';
        }
        path += 'Z';
    }
    return path;
}

// The path of every set of moves, indexed by the set's bits: entry 5 has the arrows of moves 0 and
// 2, and entry 0 is empty. The table is built at the first call and kept, so drawing a cell builds
// no path.
const std::array<std::string, 1U << kMoves.size()>& ArrowsPaths() {
    static const auto paths = [] {
        std::array<std::string, 1U << kMoves.size()> all;
        for (unsigned moves = 0; moves < all.size(); ++moves) {
            all[moves] = ArrowsPath(moves);
        }
        return all;
    }();
    return paths;
}

// The picture's elements, gathered to be made in one call into the page's
// script (pi_create_svg), each inside the container or one added before it.
class SvgElements {
  public:
    // Any negative parent means the container to pi_create_svg; indices from 0 up are elements
    // added before.
    static constexpr int kContainer = -1;

    // Adds an element; gives its index.
    int Add(int parent, const char* tag, Attributes attributes, std::string_view text = {}) {
        return Push(parent, tag, std::move(attributes), text, false);
    }
    // Adds an element the picture redraws.
    int AddDrawn(int parent, const char* tag, Attributes attributes, std::string_view text = {}) {
        // The flag makes the script hand back a handle, without which MadeElement has nothing to
        // give for this index.
        return Push(parent, tag, std::move(attributes), text, true);
    }

    // Makes them all inside `container`.
    void Create(val& container) {
        // The script writes one handle for each element straight into this storage, so it must
        // have its full size before the call.
        made_.resize(attributes_.size());
        pi_create_svg(container.as_handle(), kSvg, numbers_.data(),
                      static_cast<int>(attributes_.size()), texts_.Data(), texts_.Size(),
                      PackedTexts::kSeparator, made_.data());
    }

    // An element AddDrawn added, once made, with what it was made with.
    DrawnElement::Made MadeElement(int index) {
        // To be called after Create, and once for an index: the attributes and text are moved out,
        // and the handle passes to one owner, which will release it.
        const auto at = static_cast<std::size_t>(index);
        return {made_[at], std::move(attributes_[at]), std::move(startTexts_[at])};
    }

  private:
    int Push(int parent, const char* tag, Attributes attributes, std::string_view text,
             bool drawn) {
        // The order parent, attribute count, flag is the one pi_create_svg reads, as is the order
        // of the strings below; a change here needs the same change there.
        for (const int number : {parent, static_cast<int>(attributes.size()), drawn ? 1 : 0}) {
            numbers_.push_back(number);
        }
        texts_.Add(tag);
        for (const auto& [name, value] : attributes) {
            texts_.Add(name);
            texts_.Add(value);
        }
        texts_.Add(text);
        // The attributes are moved only now, after their count and strings were packed above. They
        // are kept because DrawnElement starts from them as the values already on the page.
        attributes_.push_back(std::move(attributes));
        startTexts_.emplace_back(text);
        return static_cast<int>(attributes_.size()) - 1;
    }

    // Three numbers for each element added, while attributes_ and startTexts_ have one entry each;
    // all are in the order of adding, so an element's index finds its part in them.
    std::vector<int> numbers_;
    PackedTexts texts_;
    std::vector<Attributes> attributes_;
    std::vector<std::string> startTexts_;
    // The handles of the elements the picture redraws, once made.
    std::vector<emscripten::EM_VAL> made_;
};

void Set(DrawnElement& element, const char* name, const std::string& value) {
    element.Set(name, value);
}

void SetText(DrawnElement& element, const std::string& text) {
    element.SetText(text);
}

// Hiding sets the display attribute and leaves the rest of the element as it was. Elements made
// with display "none" cost no write when they are first told to stay hidden.
void Show(DrawnElement& element, bool shown) {
    Set(element, "display", shown ? "inline" : "none");
}

// The hatching an obstacle is filled with, and the scale's gradient.
void CreateDefinitions(SvgElements& svg, int root) {
    // The ids given here are what fills refer to: "PictureWall" in kWall and "PictureScale" in the
    // legend's bar. Renaming one means changing both places.
    const int defs = svg.Add(root, "defs", {});
    const int wall = svg.Add(defs, "pattern",
                             {{"id", "PictureWall"},
                              {"width", "8"},
                              {"height", "8"},
                              {"patternUnits", "userSpaceOnUse"}});
    svg.Add(wall, "rect", {{"width", "8"}, {"height", "8"}, {"fill", HexOf(kWallPaint.fill)}});
    // The long diagonal crosses the tile; the two short strokes across its corners supply the part
    // of the neighbouring tiles' lines that spills over the edge, so the hatching joins without
    // notches.
    svg.Add(wall, "path",
            {{"d", "M-2 2L2 -2M0 8L8 0M6 10L10 6"},
             {"stroke", HexOf(kWallPaint.ink)},
             {"stroke-width", "2"}});
    const int gradient = svg.Add(defs, "linearGradient", {{"id", "PictureScale"}});
    // The same place gives both the stop's offset along the bar and its colour, so the bar agrees
    // with the colours ScaleColour gives at the stops.
    for (const ScaleStop& stop : kValueScaleStops) {
        const double place = PositionOf(stop);
        svg.Add(gradient, "stop",
                {{"offset", std::to_string(place)}, {"stop-color", HexOf(ScaleColour(place))}});
    }
}

// The rows' numbers left of the grid and the columns' above it, counted
// from 1 as the reports and the cells' sums count them. Hidden from
// assistive technology: each cell's text alternative names its row and
// column.
void CreateLabels(SvgElements& svg, int root) {
    const int labels = svg.Add(root, "g", {{"class", "labels"}, {"aria-hidden", "true"}});
    for (int n = 0; n < kGridSide; ++n) {
        // The row's number ends kLabelGap left of the grid and is centred on the row's height; for
        // n = 0 it reads "1" at half a cell below the grid's top.
        svg.Add(labels, "text",
                {{"x", std::to_string(kGridLeft - kLabelGap)},
                 {"y", std::to_string(kGridTop + n * kCell + kCell / 2)},
                 {"text-anchor", "end"},
                 {"dominant-baseline", "central"}},
                std::to_string(n + 1));
        svg.Add(labels, "text",
                {{"x", std::to_string(kGridLeft + n * kCell + kCell / 2)},
                 {"y", std::to_string(kGridTop - kLabelGap)},
                 {"text-anchor", "middle"}},
                std::to_string(n + 1));
    }
}

// A length on the legend's bar at a place of the scale.
std::string LegendX(double place) {
    // Place 0 is the bar's left end and place 1 its right end, kGrid further on, matching the
    // rectangle MakePicture draws for the bar.
    return Quarters(kGridLeft + kGrid * place);
}

}  // namespace

void PictureWrites::Attribute(emscripten::EM_VAL element, std::string_view name,
                              std::string_view value) {
    Add(element, name, value);
}

void PictureWrites::Text(emscripten::EM_VAL element, std::string_view text) {
    Add(element, {}, text);
}

void PictureWrites::Add(emscripten::EM_VAL element, std::string_view name, std::string_view value) {
    // The handle is borrowed, not owned, so its element must outlive the next Flush. Names and
    // values are copied into bytes_, and the caller's views need last only for this call.
    elements_.push_back(element);
    // The write of "fill" with "#7f7f7f" adds the lengths 4 and 7 and the bytes "fill#7f7f7f";
    // with lengths instead of separators, a value may hold any character.
    lengths_.push_back(static_cast<int>(name.size()));
    lengths_.push_back(static_cast<int>(value.size()));
    bytes_ += name;
    bytes_ += value;
}

void PictureWrites::Flush() {
    // With nothing gathered, the call into the script is skipped. Otherwise the writes are made in
    // the order they were gathered, so a later one to the same attribute wins.
    if (!elements_.empty()) {
        pi_write(elements_.data(), lengths_.data(), static_cast<int>(elements_.size()),
                 bytes_.data());
    }
    // The three lists are emptied together, since pi_write pairs them by position; what is left in
    // one would shift the next batch.
    elements_.clear();
    lengths_.clear();
    bytes_.clear();
}

// The val is made in place: one moved from would call into the page's
// script when it is destroyed, as every val does.
DrawnElement::DrawnElement(Made made, PictureWrites& writes)
    : element_(val::take_ownership(made.handle)),
      writes_(&writes),
      written_(std::move(made.attributes)),
      text_(std::move(made.text)) {}

void DrawnElement::Set(const char* name, const std::string& value) {
    // The names are compared by their characters, not by their addresses. An element has few
    // attributes, so a plain search is enough.
    for (auto& [written, last] : written_) {
        if (std::string_view(written) == name) {
            // The last value is remembered here rather than read from the page, so an unchanged
            // one costs no write. This holds as long as nothing else changes these attributes.
            if (last != value) {
                last = value;
                writes_->Attribute(element_.as_handle(), name, value);
            }
            return;
        }
    }
    // An attribute the element was not made with, such as an arrow's "fill", is written the first
    // time whatever its value is, and compared from then on.
    written_.emplace_back(name, value);
    writes_->Attribute(element_.as_handle(), name, value);
}

void DrawnElement::SetText(const std::string& text) {
    // As with attributes, the text is compared with the last one written, which at first is the
    // text the element was made with.
    if (text_ != text) {
        text_ = text;
        writes_->Text(element_.as_handle(), text);
    }
}

// What MakePicture hands to the constructor. A cell's six places are title, square, arrows, mark,
// unread and number; the legend's five are its group, title, minimum, maximum and caption. The
// constructors take them by these positions.
struct PagePicture::Made {
    std::vector<std::array<DrawnElement::Made, 6>> cells;
    std::array<DrawnElement::Made, 5> legend;
    std::vector<DrawnElement::Made> marks;
};

PagePicture::CellElements::CellElements(std::array<DrawnElement::Made, 6> made,
                                        PictureWrites& writes)
    : title(std::move(made[0]), writes),
      square(std::move(made[1]), writes),
      arrows(std::move(made[2]), writes),
      mark(std::move(made[3]), writes),
      unread(std::move(made[4]), writes),
      number(std::move(made[5]), writes) {}

// The elements are made before the delegated constructor runs, because its members are built in
// place from their handles.
PagePicture::PagePicture(val container, const PageBoard& board, const NumberFormat& format)
    : PagePicture(board, format, MakePicture(container)) {}

PagePicture::PagePicture(const PageBoard& board, const NumberFormat& format, Made made)
    : board_(board),
      format_(format),
      legend_(std::move(made.legend[0]), writes_),
      legendTitle_(std::move(made.legend[1]), writes_),
      minimumText_(std::move(made.legend[2]), writes_),
      maximumText_(std::move(made.legend[3]), writes_),
      captionText_(std::move(made.legend[4]), writes_) {
    // Room is reserved first because a growing vector would move the elements already in it,
    // leaving vals behind whose destruction calls into the script.
    cells_.reserve(made.cells.size());
    for (auto& cell : made.cells) {
        cells_.emplace_back(std::move(cell), writes_);
    }
    marks_.reserve(made.marks.size());
    for (auto& mark : made.marks) {
        marks_.emplace_back(std::move(mark), writes_);
    }
}

// Works in three steps: every element is added to `svg`, one Create makes them on the page, and
// then the handles of the redrawn ones are collected by the indices noted while adding.
PagePicture::Made PagePicture::MakePicture(val& container) {
    SvgElements svg;
    const int root =
        svg.Add(SvgElements::kContainer, "svg",
                {{"width", std::to_string(kWidth)},
                 {"height", std::to_string(kHeight)},
                 {"viewBox", "0 0 " + std::to_string(kWidth) + " " + std::to_string(kHeight)},
                 {"id", "BoardPicture"},
                 {"role", "group"},
                 {"aria-labelledby", "PictureName"}});
    svg.Add(root, "title", {{"id", "PictureName"}}, BoardPictureName());
    CreateDefinitions(svg, root);
    CreateLabels(svg, root);
    // Each cell's title, square, arrows, mark, "?" and number, in
    // CellElements' order.
    std::vector<std::array<int, 6>> cells;
    cells.reserve(kCellCount);
    for (int index = 0; index < kCellCount; ++index) {
        // Cells run row by row. On a grid with a side of 10, index 23 is column 3 and row 2, both
        // counted from 0.
        const int x = kGridLeft + index % kGridSide * kCell;
        const int y = kGridTop + index / kGridSide * kCell;
        // The group is moved to the cell's place, so its children use coordinates within the cell
        // and the same arrow and mark paths serve for every cell.
        const int group = svg.Add(
            root, "g",
            {{"role", "img"},
             {"id", CellId(index)},
             {"transform", "translate(" + std::to_string(x) + " " + std::to_string(y) + ")"}});
        // A braced list is evaluated from left to right, so the elements are added in the order
        // written. That is also the painting order: the square must come first, or it would cover
        // the arrows, mark and texts.
        cells.push_back({
            svg.AddDrawn(group, "title", {}),
            svg.AddDrawn(group, "rect",
                         {{"width", std::to_string(kCell)},
                          {"height", std::to_string(kCell)},
                          {"fill", HexOf(kBlankPaint.fill)},
                          {"stroke", kGridLine}}),
            svg.AddDrawn(group, "path", {{"display", "none"}}),
            svg.AddDrawn(group, "path",
                         {{"display", "none"}, {"fill", "none"}, {"stroke-width", "2.5"}}),
            svg.AddDrawn(group, "text",
                         {{"display", "none"}, {"x", "3"}, {"y", "12"}, {"class", "unread"}}, "?"),
            svg.AddDrawn(group, "text",
                         {{"display", "none"},
                          {"x", std::to_string(kCell / 2)},
                          {"y", Quarters(kNumberBaseline)},
                          {"text-anchor", "middle"},
                          {"class", "number"}}),
        });
    }
    // The legend starts hidden and is redrawn as a group: hiding it hides the bar, ticks and texts
    // inside it at once.
    const int legend = svg.AddDrawn(root, "g", {{"role", "img"}, {"display", "none"}});
    const int legendTitle = svg.AddDrawn(legend, "title", {});
    svg.Add(legend, "rect",
            {{"x", std::to_string(kGridLeft)},
             {"y", std::to_string(kLegendTop)},
             {"width", std::to_string(kGrid)},
             {"height", std::to_string(kLegendBar)},
             {"fill", "url(#PictureScale)"}});
    const int minimumText = svg.AddDrawn(
        legend, "text", {{"x", std::to_string(kGridLeft)}, {"y", std::to_string(kLegendText)}});
    const int maximumText = svg.AddDrawn(legend, "text",
                                         {{"x", std::to_string(kWidth)},
                                          {"y", std::to_string(kLegendText)},
                                          {"text-anchor", "end"}});
    const int captionText = svg.AddDrawn(legend, "text",
                                         {{"x", std::to_string(kGridLeft + kGrid / 2)},
                                          {"y", std::to_string(kLegendCaption)},
                                          {"text-anchor", "middle"}});
    // The marks between the ends: a tick through the bar and its value above.
    std::vector<int> marks;
    // The places are fixed, so the ticks stay as they are made; the texts above them are redrawn,
    // and each starts hidden until a legend has a value for it.
    for (const double place : kLegendMarkPlaces) {
        svg.Add(legend, "line",
                {{"x1", LegendX(place)},
                 {"x2", LegendX(place)},
                 {"y1", std::to_string(kLegendTop - kMarkTick)},
                 {"y2", std::to_string(kLegendTop + kLegendBar)},
                 {"class", "tick"}});
        marks.push_back(svg.AddDrawn(legend, "text",
                                     {{"display", "none"},
                                      {"x", LegendX(place)},
                                      {"y", std::to_string(kMarkText)},
                                      {"text-anchor", "middle"},
                                      {"class", "mark"}}));
    }
    // Nothing may be added after this call, and no MadeElement may be asked for before it, since
    // the handles are written here.
    svg.Create(container);
    Made made{{},
              {svg.MadeElement(legend), svg.MadeElement(legendTitle), svg.MadeElement(minimumText),
               svg.MadeElement(maximumText), svg.MadeElement(captionText)},
              {}};
    made.cells.reserve(cells.size());
    // The names follow the order in which the indices were pushed above, and the list below must
    // keep it for CellElements.
    for (const auto& [title, square, arrows, mark, unread, number] : cells) {
        made.cells.push_back({svg.MadeElement(title), svg.MadeElement(square),
                              svg.MadeElement(arrows), svg.MadeElement(mark),
                              svg.MadeElement(unread), svg.MadeElement(number)});
    }
    for (const int mark : marks) {
        made.marks.push_back(svg.MadeElement(mark));
    }
    return made;
}

void PagePicture::Draw() {
    // The whole picture is worked out anew from the board's texts; what is saved on later draws is
    // writing to the page, not this computing.
    BoardPicture picture = PictureOf(board_.Texts(), format_);
    if (!drawn_) {
        for (int index = 0; index < kCellCount; ++index) {
            DrawCell(index, picture.cells[static_cast<std::size_t>(index)]);
        }
        DrawLegend(picture.legend);
    } else {
        // The comparison is with the picture last drawn, not with the last click's, so changes
        // made while the picture was hidden are caught up when it is shown.
        for (const int index : ChangedCells(*drawn_, picture)) {
            DrawCell(index, picture.cells[static_cast<std::size_t>(index)]);
        }
        // Both sides are optional, so a legend that appears or goes away counts as a change too.
        if (picture.legend != drawn_->legend) {
            DrawLegend(picture.legend);
        }
    }
    // Kept after the drawing, which still needed the old picture to compare with and the new one
    // to read. DescriptionOf answers from it.
    drawn_ = std::move(picture);
    // The drawing above only gathers writes; they reach the page here, in one call.
    writes_.Flush();
}

// Gives both the ids of the cells' groups and the ones PictureFacts passes to the page's script,
// so the two agree.
std::string PagePicture::CellId(int index) {
    return "PictureCell" + std::to_string(index);
}

const std::string& PagePicture::DescriptionOf(int index) const {
    // A reference is returned, so the empty text given before the first draw must outlive the
    // call. A description's reference holds until the next Draw replaces the picture; the index
    // must be that of a cell.
    static const std::string none;
    return drawn_ ? drawn_->cells[static_cast<std::size_t>(index)].description : none;
}

void PagePicture::DrawCell(int index, const CellPicture& cell) {
    CellElements& elements = cells_[static_cast<std::size_t>(index)];
    // The title is the first child of a group with the role "img", and so serves as the cell's
    // text alternative.
    SetText(elements.title, cell.description);
    const std::string ink = HexOf(cell.paint.ink);
    const char* mark = nullptr;
    switch (cell.kind) {
        case CellKind::Obstacle:
            break;
        case CellKind::Terminal:
            mark = kTerminalMark;
            break;
        case CellKind::Free:
            // A free cell is marked just for a Policy text that is no code; otherwise `mark` stays
            // null and the mark is hidden below.
            if (cell.policyState == PolicyState::NotACode) {
                mark = kNotACodeMark;
            }
            break;
    }
    Set(elements.square, "fill",
        cell.kind == CellKind::Obstacle ? std::string(kWall) : HexOf(cell.paint.fill));
    // Packs the cell's moves into the bits ArrowsPaths is indexed by: moves 0 and 2 give 1 | 4 =
    // 5.
    unsigned moves = 0;
    for (std::size_t m = 0; m < kMoves.size(); ++m) {
        moves |= cell.moves[m] ? 1U << m : 0U;
    }
    // With no moves the old path and ink are left in place, since the element is hidden; if the
    // same arrows come back, showing them is the one write needed.
    if (moves != 0) {
        Set(elements.arrows, "d", ArrowsPaths()[moves]);
        Set(elements.arrows, "fill", ink);
    }
    // Called in both cases, because the cell may have had arrows in the last drawing that must now
    // go.
    Show(elements.arrows, moves != 0);
    if (mark != nullptr) {
        Set(elements.mark, "d", mark);
        Set(elements.mark, "stroke", ink);
    }
    Show(elements.mark, mark != nullptr);
    const bool unread = cell.valueState == ValueState::Unread;
    if (unread) {
        // The "?" itself was set when the element was made; drawing changes its ink and whether it
        // is shown.
        Set(elements.unread, "fill", ink);
    }
    Show(elements.unread, unread);
    // The arrows and the mark make room for the number while it is shown.
    const bool numbered = !cell.number.empty();
    // Set to the empty class when there is no number, so that arrows that made room for an earlier
    // one take their full place again.
    Set(elements.arrows, "class", numbered ? "numbered" : "");
    Set(elements.mark, "class", numbered ? "numbered" : "");
    if (numbered) {
        SetText(elements.number, cell.number);
        Set(elements.number, "fill", ink);
    }
    Show(elements.number, numbered);
}

void PagePicture::DrawLegend(const std::optional<Legend>& legend) {
    // Without a legend the texts keep their last values, unseen in the hidden group.
    if (legend) {
        SetText(legendTitle_, legend->description);
        SetText(minimumText_, legend->minimumText);
        SetText(maximumText_, legend->maximumText);
        SetText(captionText_, legend->caption);
    }
    // Runs over the mark elements rather than the legend's marks, so that those left over are
    // hidden: a legend with two marks hides the third element and any after it. With no legend,
    // they are all hidden.
    for (std::size_t m = 0; m < marks_.size(); ++m) {
        const bool marked = legend && m < legend->marks.size();
        if (marked) {
            SetText(marks_[m], legend->marks[m].text);
        }
        Show(marks_[m], marked);
    }
    Show(legend_, legend.has_value());
}

}  // namespace pi
