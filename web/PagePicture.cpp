#include "web/PagePicture.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>

#include "engine/Move.h"
#include "ui/ValueScale.h"
#include "web/PictureLengths.h"

namespace pi {

namespace {

using emscripten::val;

using picture::kCell;
using picture::kGrid;
using picture::kHeight;
using picture::kLegendBar;
using picture::kLegendText;
using picture::kLegendTop;

constexpr const char* kSvg = "http://www.w3.org/2000/svg";

// An obstacle's fill, a wall's hatching, and a terminal cell's; a free cell
// without a value is white.
constexpr const char* kWall = "url(#PictureWall)";
constexpr const char* kTerminalFill = "#d9d9d9";
constexpr const char* kBlankFill = "#ffffff";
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
    const long quarters = std::lround(length * 4);
    static constexpr const char* kFractions[] = {"", ".25", ".5", ".75"};
    return std::to_string(quarters / 4) + kFractions[quarters % 4];
}

// The outline of the arrows of a set of moves, bit m for kMoves[m].
std::string ArrowsPath(unsigned moves) {
    std::string path;
    for (std::size_t m = 0; m < kMoves.size(); ++m) {
        if ((moves & (1U << m)) == 0) {
            continue;
        }
        char letter = 'M';
        for (auto [x, y] : kUpArrow) {
            // A quarter turn clockwise for each move after Up.
            for (std::size_t turn = 0; turn < m; ++turn) {
                std::tie(x, y) = std::pair{-y, x};
            }
            path += letter + Quarters(kCell / 2.0 + x) + " " + Quarters(kCell / 2.0 + y);
            letter = 'L';
        }
        path += 'Z';
    }
    return path;
}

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

val Create(val& document, val& parent, const char* tag,
           std::initializer_list<std::pair<const char*, std::string>> attributes) {
    val element = document.call<val>("createElementNS", std::string(kSvg), std::string(tag));
    for (const auto& [name, value] : attributes) {
        element.call<void>("setAttribute", std::string(name), value);
    }
    parent.call<void>("appendChild", element);
    return element;
}

void Set(val& element, const char* name, const std::string& value) {
    element.call<void>("setAttribute", std::string(name), value);
}

void Show(val& element, bool shown) {
    Set(element, "display", shown ? "inline" : "none");
}

// The hatching an obstacle is filled with, and the scale's gradient.
void CreateDefinitions(val& document, val& svg) {
    val defs = Create(document, svg, "defs", {});
    val wall = Create(document, defs, "pattern",
                      {{"id", "PictureWall"},
                       {"width", "8"},
                       {"height", "8"},
                       {"patternUnits", "userSpaceOnUse"}});
    Create(document, wall, "rect", {{"width", "8"}, {"height", "8"}, {"fill", "#5a5a5a"}});
    Create(document, wall, "path",
           {{"d", "M-2 2L2 -2M0 8L8 0M6 10L10 6"}, {"stroke", "#262626"}, {"stroke-width", "2"}});
    val gradient = Create(document, defs, "linearGradient", {{"id", "PictureScale"}});
    for (const ScaleStop& stop : kValueScaleStops) {
        const double place = PositionOf(stop);
        Create(document, gradient, "stop",
               {{"offset", std::to_string(place)}, {"stop-color", HexOf(ScaleColour(place))}});
    }
}

}  // namespace

PagePicture::PagePicture(val container, const Board& board, const NumberFormat& format)
    : board_(board),
      format_(format),
      document_(val::global("document")),
      legend_(val::undefined()),
      legendTitle_(val::undefined()),
      minimumText_(val::undefined()),
      maximumText_(val::undefined()) {
    val svg = Create(document_, container, "svg",
                     {{"width", std::to_string(kGrid)},
                      {"height", std::to_string(kHeight)},
                      {"viewBox", "0 0 " + std::to_string(kGrid) + " " + std::to_string(kHeight)},
                      {"role", "group"},
                      {"aria-labelledby", "PictureName"}});
    val name = Create(document_, svg, "title", {{"id", "PictureName"}});
    name.set("textContent", BoardPictureName());
    CreateDefinitions(document_, svg);
    cells_.reserve(kCellCount);
    for (int index = 0; index < kCellCount; ++index) {
        const int x = index % kGridSide * kCell;
        const int y = index / kGridSide * kCell;
        val group = Create(
            document_, svg, "g",
            {{"role", "img"},
             {"transform", "translate(" + std::to_string(x) + " " + std::to_string(y) + ")"}});
        CellElements cell{
            Create(document_, group, "title", {}),
            Create(document_, group, "rect",
                   {{"width", std::to_string(kCell)},
                    {"height", std::to_string(kCell)},
                    {"fill", kBlankFill},
                    {"stroke", kGridLine}}),
            Create(document_, group, "path", {{"display", "none"}}),
            Create(document_, group, "path",
                   {{"display", "none"}, {"fill", "none"}, {"stroke-width", "2.5"}}),
            Create(document_, group, "text",
                   {{"display", "none"}, {"x", "3"}, {"y", "12"}, {"class", "unread"}}),
        };
        cell.unread.set("textContent", std::string("?"));
        cells_.push_back(std::move(cell));
    }
    legend_ = Create(document_, svg, "g", {{"role", "img"}, {"display", "none"}});
    legendTitle_ = Create(document_, legend_, "title", {});
    Create(document_, legend_, "rect",
           {{"y", std::to_string(kLegendTop)},
            {"width", std::to_string(kGrid)},
            {"height", std::to_string(kLegendBar)},
            {"fill", "url(#PictureScale)"}});
    minimumText_ =
        Create(document_, legend_, "text", {{"x", "0"}, {"y", std::to_string(kLegendText)}});
    maximumText_ = Create(
        document_, legend_, "text",
        {{"x", std::to_string(kGrid)}, {"y", std::to_string(kLegendText)}, {"text-anchor", "end"}});
}

void PagePicture::Draw() {
    BoardPicture picture = PictureOf(board_, format_);
    if (!drawn_) {
        for (int index = 0; index < kCellCount; ++index) {
            DrawCell(index, picture.cells[static_cast<std::size_t>(index)]);
        }
        DrawLegend(picture.legend);
    } else {
        for (const int index : ChangedCells(*drawn_, picture)) {
            DrawCell(index, picture.cells[static_cast<std::size_t>(index)]);
        }
        if (picture.legend != drawn_->legend) {
            DrawLegend(picture.legend);
        }
    }
    drawn_ = std::move(picture);
}

void PagePicture::DrawCell(int index, const CellPicture& cell) {
    CellElements& elements = cells_[static_cast<std::size_t>(index)];
    elements.title.set("textContent", cell.description);
    const std::string ink = HexOf(cell.ink);
    const char* fill = kBlankFill;
    const char* mark = nullptr;
    switch (cell.kind) {
        case CellKind::Obstacle:
            fill = kWall;
            break;
        case CellKind::Terminal:
            fill = kTerminalFill;
            mark = kTerminalMark;
            break;
        case CellKind::Free:
            if (cell.policyState == PolicyState::NotACode) {
                mark = kNotACodeMark;
            }
            break;
    }
    Set(elements.square, "fill", cell.fill ? HexOf(*cell.fill) : std::string(fill));
    unsigned moves = 0;
    for (std::size_t m = 0; m < kMoves.size(); ++m) {
        moves |= cell.moves[m] ? 1U << m : 0U;
    }
    if (moves != 0) {
        Set(elements.arrows, "d", ArrowsPaths()[moves]);
        Set(elements.arrows, "fill", ink);
    }
    Show(elements.arrows, moves != 0);
    if (mark != nullptr) {
        Set(elements.mark, "d", mark);
        Set(elements.mark, "stroke", ink);
    }
    Show(elements.mark, mark != nullptr);
    const bool unread = cell.valueState == ValueState::Unread;
    if (unread) {
        Set(elements.unread, "fill", ink);
    }
    Show(elements.unread, unread);
}

void PagePicture::DrawLegend(const std::optional<Legend>& legend) {
    if (legend) {
        legendTitle_.set("textContent", legend->description);
        minimumText_.set("textContent", legend->minimumText);
        maximumText_.set("textContent", legend->maximumText);
    }
    Show(legend_, legend.has_value());
}

}  // namespace pi
