#include "flow/FloorPlan.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/fields/Fields.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace topfloor {

void PlanCell::Describe(Fields<PlanCell>& fields) {
    fields.Add("make", &PlanCell::make);
    fields.Add("pattern", &PlanCell::pattern);
}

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
    for (const auto& [character, cell] : legend.cells) {
        if (cell.pattern < 0 || cell.pattern >= static_cast<int>(dress.floors.size()) ||
            dress.floors[static_cast<std::size_t>(cell.pattern)].colors.empty())
            throw std::invalid_argument(
                fmt::format("'{}' is laid with pattern {}, which the dress lacks", character, cell.pattern));
    }

    ReadCells();
}

void FloorPlan::ReadCells() {
    columns = static_cast<int>(plan.rows.front().size());
    cells.clear();
    for (std::size_t line = plan.rows.size(); line-- > 0;) {
        const std::string& row = plan.rows[line];
        for (std::size_t column = 0; column < row.size(); ++column) {
            const auto found = legend.cells.find(row[column]);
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

Ref<Material> FloorPlan::Opaque() {
    if (!dress.material) dress.material = CreateAsset<Material>("Lit");
    return dress.material;
}

Ref<Material> FloorPlan::GlassMaterial() {
    if (!dress.glassMaterial) dress.glassMaterial = CreateAsset<Material>("Transparent");
    return dress.glassMaterial;
}

namespace {

bool Walled(CellKind kind) {
    return kind == CellKind::Wall || kind == CellKind::LowWall || kind == CellKind::Glass;
}

SceneObject& AddPart(SceneObject& parent, std::string name, std::string_view layer) {
    SceneObject& part = parent.AddChild(std::move(name));
    part.SetStatic(true);
    part.SetLayer(Layers::Index(layer));
    return part;
}

void AddDrawn(SceneObject& part, const MeshBuilder& shapes, const Ref<Material>& material) {
    part.AddComponent<MeshFilter>([&](MeshFilter& filter) { filter.SetSharedMesh(shapes.Build()); });
    part.AddComponent<MeshRenderer>([&](MeshRenderer& renderer) { renderer.SetSharedMaterials({material}); });
}

} // namespace

std::vector<FloorPlan::Run> FloorPlan::Rectangles(const std::function<bool(int, int)>& pick) const {
    const int rows = Rows();
    std::vector<bool> used(cells.size(), false);
    const auto open = [&](int column, int row) {
        return pick(column, row) && !used[static_cast<std::size_t>(row * columns + column)];
    };
    std::vector<Run> found;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (!open(column, row)) continue;
            int width = 1;
            while (column + width < columns && open(column + width, row)) ++width;
            int depth = 1;
            for (; row + depth < rows; ++depth) {
                bool whole = true;
                for (int across = 0; across < width && whole; ++across) whole = open(column + across, row + depth);
                if (!whole) break;
            }
            for (int down = 0; down < depth; ++down)
                for (int across = 0; across < width; ++across)
                    used[static_cast<std::size_t>((row + down) * columns + column + across)] = true;
            found.push_back({column, row, width, depth});
        }
    }
    return found;
}

std::vector<FloorPlan::Run> FloorPlan::Runs(const std::function<bool(int, int)>& pick) const {
    const int rows = Rows();
    std::vector<bool> used(cells.size(), false);
    const auto open = [&](int column, int row) {
        return column < columns && row < rows && pick(column, row) &&
               !used[static_cast<std::size_t>(row * columns + column)];
    };
    const auto take = [&](int column, int row) { used[static_cast<std::size_t>(row * columns + column)] = true; };
    std::vector<Run> found;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            int width = 0;
            while (open(column + width, row)) ++width;
            if (width < 2) continue;
            for (int across = 0; across < width; ++across) take(column + across, row);
            found.push_back({column, row, width, 1});
            column += width - 1;
        }
    }
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            int depth = 0;
            while (open(column, row + depth)) ++depth;
            if (depth == 0) continue;
            for (int down = 0; down < depth; ++down) take(column, row + down);
            found.push_back({column, row, 1, depth});
            row += depth - 1;
        }
    }
    return found;
}

void FloorPlan::BuildFloor() {
    SceneObject& floor = AddPart(GetObject(), "Floor", "Floor");
    MeshBuilder shapes;
    const float tile = cellSize * 0.96f;
    for (int row = 0; row < Rows(); ++row) {
        for (int column = 0; column < columns; ++column) {
            const PlanCell& cell = cells[static_cast<std::size_t>(row * columns + column)];
            if (cell.make == CellKind::Nothing || Walled(cell.make)) continue;
            const FloorPattern& pattern = dress.floors[static_cast<std::size_t>(cell.pattern)];
            const Color color = cell.make == CellKind::Door
                                    ? dress.door
                                    : pattern.colors[static_cast<std::size_t>(column + row) % pattern.colors.size()];
            shapes.AddPlane({.position = CellCentre(column, row), .color = color}, {tile, tile});
        }
    }
    // The slab under the tiles shows in the joints and at the building's edge.
    for (const Run& run : Rectangles([&](int column, int row) { return KindAt(column, row) != CellKind::Nothing; })) {
        const Vec3 size{static_cast<float>(run.width) * cellSize, slabDepth, static_cast<float>(run.depth) * cellSize};
        const Vec3 corner = CellCentre(run.column, run.row) - Vec3(cellSize / 2, 0, cellSize / 2);
        const Vec3 centre = corner + Vec3(size.x / 2, -0.004f - slabDepth / 2, size.z / 2);
        const FloorPattern& pattern = dress.floors[static_cast<std::size_t>(
            cells[static_cast<std::size_t>(run.row * columns + run.column)].pattern)];
        shapes.AddBox({.position = centre, .color = pattern.joint}, size);
        shapes.AddBox({.position = centre - Vec3(0, 0.06f, 0), .color = dress.slab}, size + Vec3(0.02f, -0.1f, 0.02f));
        floor.AddComponent<BoxCollider>([&](BoxCollider& collider) {
            collider.SetCenter(centre + Vec3(0, 0.004f, 0));
            collider.SetSize(size);
        });
    }
    AddDrawn(floor, shapes, Opaque());
}

void FloorPlan::BuildWalls() {
    struct Piece {
        CellKind kind;
        Run run;
    };
    std::vector<Piece> pieces;
    // Which way the wall through each cell runs: 1 along x, 2 along z, 0 where there is none.
    std::vector<int> runsAlong(cells.size(), 0);
    for (const CellKind kind : {CellKind::Wall, CellKind::LowWall, CellKind::Glass}) {
        for (const Run& run : Runs([&](int column, int row) { return KindAt(column, row) == kind; })) {
            pieces.push_back({kind, run});
            for (int down = 0; down < run.depth; ++down)
                for (int across = 0; across < run.width; ++across)
                    runsAlong[static_cast<std::size_t>((run.row + down) * columns + run.column + across)] =
                        run.width > 1 ? 1 : 2;
        }
    }
    const auto along = [&](int column, int row) {
        return column < 0 || row < 0 || column >= columns || row >= Rows()
                   ? 0
                   : runsAlong[static_cast<std::size_t>(row * columns + column)];
    };

    SceneObject& walls = AddPart(GetObject(), "Walls", "Walls");
    MeshBuilder solid;
    MeshBuilder clear;
    for (const auto& [kind, run] : pieces) {
        const float height = kind == CellKind::LowWall ? lowWallHeight : wallHeight;
        const bool alongX = run.width > 1;
        // A wall is thinner than its cells and keeps to their middle. Where it meets a wall running the other way it
        // reaches that wall's middle, so corners and junctions close.
        const int direction = alongX ? 1 : 2;
        const auto joins = [&](int column, int row) {
            const int other = along(column, row);
            return other != 0 && other != direction;
        };
        float before = 0;
        float after = 0;
        if (alongX) {
            before = joins(run.column - 1, run.row) ? cellSize / 2 : 0;
            after = joins(run.column + run.width, run.row) ? cellSize / 2 : 0;
        } else {
            before = joins(run.column, run.row - 1) ? cellSize / 2 : 0;
            after = joins(run.column, run.row + run.depth) ? cellSize / 2 : 0;
        }
        const float length = static_cast<float>(alongX ? run.width : run.depth) * cellSize + before + after;
        const Vec3 corner = CellCentre(run.column, run.row) - Vec3(cellSize / 2, 0, cellSize / 2);
        const Vec3 middle = alongX ? corner + Vec3((length / 2 - before), 0, cellSize / 2)
                                   : corner + Vec3(cellSize / 2, 0, (length / 2 - before));
        const Vec3 footprint = alongX ? Vec3(length, 0, wallThickness) : Vec3(wallThickness, 0, length);
        const Vec3 widen = alongX ? Vec3(0, 0, 0.03f) : Vec3(0.03f, 0, 0);
        const float cap = std::min(0.06f, height * 0.1f);
        const float skirting = std::min(0.1f, height * 0.1f);
        const Color body = kind == CellKind::LowWall ? dress.lowWall : dress.wall;
        solid.AddBox({.position = middle + Vec3(0, skirting / 2, 0), .color = dress.skirting},
                     footprint + widen + Vec3(0, skirting, 0));
        if (kind == CellKind::Glass) {
            // A thin pane between a sill and a head, both in the wall's colours.
            const Vec3 pane = alongX ? Vec3(length, 0, wallThickness * 0.35f) : Vec3(wallThickness * 0.35f, 0, length);
            clear.AddBox({.position = middle + Vec3(0, (height - cap + skirting) / 2, 0), .color = dress.glass},
                         pane + Vec3(0, height - skirting - cap, 0));
        } else {
            solid.AddBox({.position = middle + Vec3(0, (height - cap + skirting) / 2, 0), .color = body},
                         footprint + Vec3(0, height - cap - skirting, 0));
        }
        solid.AddBox({.position = middle + Vec3(0, height - cap / 2, 0), .color = dress.cap},
                     footprint + widen + Vec3(0, cap, 0));
        walls.AddComponent<BoxCollider>([&](BoxCollider& collider) {
            collider.SetCenter(middle + Vec3(0, height / 2, 0));
            collider.SetSize(footprint + Vec3(0, height, 0));
        });
    }
    AddDrawn(walls, solid, Opaque());
    if (clear.VertexCount() > 0) {
        SceneObject& glass = AddPart(GetObject(), "Glass", "Walls");
        AddDrawn(glass, clear, GlassMaterial());
        glass.GetComponent<MeshRenderer>()->SetShadowCasting(false);
    }
}

void FloorPlan::Bake() {
    NavMeshBuilder builder;
    builder.AddStaticColliders(*GetObject().GetScene());
    NavMeshBuildSettings settings;
    settings.agentRadius = agentRadius;
    if (!builder.Bake(settings)) Log::Error("the floor plan of {} has nowhere to walk", GetObject().Name());
}

} // namespace topfloor
