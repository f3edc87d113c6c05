/*
 * Turns a storey written as rows of characters into a grid of cells and sets off the building of
 * its meshes and colliders. Reading fills the plan, legend and dress; OnLoad then checks their
 * values and calls ReadCells, which looks each character up in the legend. Awake needs that grid,
 * so it fills it first where it is empty, then sets the light, builds floor and walls, and bakes
 * last. A cell lies at index row * columns + column, row 0 being the text's last line.
 */
#include "flow/FloorPlan.h"

#include <fmt/format.h>

#include "engine/fields/Fields.h"
#include "engine/render/RenderSettings.h"

namespace topfloor {

void PlanCell::Describe(Fields<PlanCell>& fields) {
    fields.Add("make", &PlanCell::make);
    fields.Add("pattern", &PlanCell::pattern);
}

// A bare word sets only `make` and leaves `pattern` as it was, 0 for a fresh cell; any other node
// is read field by field.
void PlanCell::ReadFrom(const Node& node, Reader& reader) {
    if (node.IsText()) {
        ReadPlain(node, make);
    } else {
        ClassOf<PlanCell>().Read(this, node, reader);
    }
}

void PlanLegend::ReadFrom(const Node& node, Reader& reader) {
    if (!node.IsMap()) node.Fail("expected a character for each key, with what it makes");
    for (const Node& entry : node.Entries()) {
        if (entry.Key().size() != 1) entry.Fail("a legend key must be a single character");
        ReadValue(entry, reader, cells[entry.Key()[0]]);
    }
}

// Splits the block at its newlines. A newline at the very end adds no row, but a blank line in
// between gives an empty row, which the width check below refuses.
void PlanText::ReadFrom(const Node& node, Reader&) {
    place = node;
    rows.clear();
    const std::string& text = node.Text();
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        rows.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (rows.empty() || rows.front().empty()) node.Fail("a plan needs at least one row of cells");
    for (std::size_t row = 1; row < rows.size(); ++row) {
        if (rows[row].size() != rows.front().size())
            FailAt(row, fmt::format("row {} is {} cells wide, but the first row is {}", row + 1, rows[row].size(),
                                    rows.front().size()));
    }
}

void PlanText::FailAt(std::size_t row, std::string_view complaint) const {
    try {
        place.Fail(complaint);
    } catch (const ContentError& error) {
        // A block of text stands on the line after its key, one row a line: point at the row itself.
        const std::string text = error.what();
        const std::string tail = fmt::format(": {}: {}", place.Key(), complaint);
        const std::size_t tailAt = text.rfind(tail);
        // Searched backwards from the tail, so that a colon earlier in the message is not taken
        // for the one before the line number.
        const std::size_t colon = tailAt == std::string::npos ? std::string::npos : text.rfind(':', tailAt - 1);
        if (rows.size() < 2 || colon == std::string::npos) throw;
        const int keyLine = std::atoi(text.c_str() + colon + 1);
        throw ContentError(fmt::format("{}:{}{}", text.substr(0, colon), keyLine + 1 + static_cast<int>(row), tail));
    }
}

void FloorPattern::Describe(Fields<FloorPattern>& fields) {
    fields.Add("colors", &FloorPattern::colors);
    fields.Add("joint", &FloorPattern::joint);
}

void PlanDress::Describe(Fields<PlanDress>& fields) {
    fields.Add("floors", &PlanDress::floors);
    fields.Add("wall", &PlanDress::wall);
    fields.Add("cap", &PlanDress::cap);
    fields.Add("skirting", &PlanDress::skirting);
    fields.Add("lowWall", &PlanDress::lowWall);
    fields.Add("glass", &PlanDress::glass);
    fields.Add("door", &PlanDress::door);
    fields.Add("slab", &PlanDress::slab);
    fields.Add("sky", &PlanDress::sky);
    fields.Add("equator", &PlanDress::equator);
    fields.Add("ground", &PlanDress::ground);
    fields.Add("fog", &PlanDress::fog);
    fields.Add("fogStart", &PlanDress::fogStart);
    fields.Add("fogEnd", &PlanDress::fogEnd);
    fields.Add("material", &PlanDress::material);
    fields.Add("glassMaterial", &PlanDress::glassMaterial);
}

void FloorPlan::Describe(Fields<FloorPlan>& fields) {
    fields.Add("cellSize", &FloorPlan::cellSize);
    fields.Add("wallHeight", &FloorPlan::wallHeight);
    fields.Add("lowWallHeight", &FloorPlan::lowWallHeight);
    fields.Add("wallThickness", &FloorPlan::wallThickness);
    fields.Add("slabDepth", &FloorPlan::slabDepth);
    fields.Require("plan", &FloorPlan::plan);
    fields.Require("legend", &FloorPlan::legend);
    fields.Add("dress", &FloorPlan::dress);
    fields.Add("bakeNavMesh", &FloorPlan::bakeNavMesh);
    fields.Add("agentRadius", &FloorPlan::agentRadius);
}

// Cells outside the grid count as Nothing, so a caller may ask about a neighbour without checking
// the edges.
CellKind FloorPlan::KindAt(int column, int row) const {
    if (column < 0 || row < 0 || column >= columns || row >= Rows()) return CellKind::Nothing;
    return cells[static_cast<std::size_t>(row * columns + column)].make;
}

Vec3 FloorPlan::CellCentre(int column, int row) const {
    return {(static_cast<float>(column) + 0.5f) * cellSize, 0, (static_cast<float>(row) + 0.5f) * cellSize};
}

void FloorPlan::OnLoad() {
    if (cellSize <= 0) throw std::invalid_argument("cellSize must be above 0");
    if (wallHeight <= 0 || lowWallHeight <= 0) throw std::invalid_argument("wall heights must be above 0");
    if (wallThickness <= 0 || wallThickness > cellSize)
        throw std::invalid_argument("wallThickness must be above 0 and no more than cellSize");
    if (dress.floors.empty() || dress.floors.front().colors.empty())
        throw std::invalid_argument("the dress needs a floor pattern with a colour");
    // BuildFloor indexes `floors` by a cell's pattern and takes a remainder by its number of
    // colours, so a pattern out of range or without colours has to be stopped here.
    for (const auto& [character, cell] : legend.cells) {
        if (cell.pattern < 0 || cell.pattern >= static_cast<int>(dress.floors.size()) ||
            dress.floors[static_cast<std::size_t>(cell.pattern)].colors.empty())
            throw std::invalid_argument(
                fmt::format("'{}' is laid with pattern {}, which the dress lacks", character, cell.pattern));
    }

    ReadCells();
}

// Goes through the text from its last line up: in a plan of 3 lines, line index 2 becomes row 0
// and line index 0 becomes row 2. Needs at least one text row, which PlanText::ReadFrom and Awake
// both make sure of.
void FloorPlan::ReadCells() {
    columns = static_cast<int>(plan.rows.front().size());
    cells.clear();
    for (std::size_t line = plan.rows.size(); line-- > 0;) {
        const std::string& row = plan.rows[line];
        for (std::size_t column = 0; column < row.size(); ++column) {
            const auto found = legend.cells.find(row[column]);
            // FailAt wants the row as written, counted from the top, not the grid's row.
            if (found == legend.cells.end())
                plan.FailAt(line, fmt::format("'{}' in column {} of row {} is not in the legend", row[column],
                                              column + 1, line + 1));
            cells.push_back(found->second);
        }
    }
}

void FloorPlan::Awake() {
    // A copy of a plan gets its fields, not what loading made of them.
    if (cells.empty() && !plan.rows.empty()) ReadCells();
    if (cells.empty()) return;
    Light();
    BuildFloor();
    BuildWalls();
    // Has to follow both builds, whose colliders the bake works from.
    if (bakeNavMesh) Bake();
}

void FloorPlan::Light() const {
    RenderSettings::SetAmbientSkyColor(dress.sky);
    RenderSettings::SetAmbientEquatorColor(dress.equator);
    RenderSettings::SetAmbientGroundColor(dress.ground);
    RenderSettings::SetFog(true);
    RenderSettings::SetFogMode(FogMode::Linear);
    RenderSettings::SetFogColor(dress.fog);
    RenderSettings::SetFogStartDistance(dress.fogStart);
    RenderSettings::SetFogEndDistance(dress.fogEnd);
}

// Made on first use and kept in the dress, so the floor and the walls share one material.
Ref<Material> FloorPlan::Opaque() {
    if (!dress.material) dress.material = CreateAsset<Material>("Lit");
    return dress.material;
}

Ref<Material> FloorPlan::GlassMaterial() {
    if (!dress.glassMaterial) dress.glassMaterial = CreateAsset<Material>("Transparent");
    return dress.glassMaterial;
}

} // namespace topfloor
