/*
 * Builds the meshes, colliders and walkable mesh of a floor plan from its grid of cells.
 * Rectangles and Runs merge neighbouring cells into few large boxes, the first for the slab, the
 * second for the walls. BuildFloor and BuildWalls collect coloured shapes in mesh builders, hang
 * the result on static child objects and add a box collider for each merged piece. Bake comes
 * after them, as it gathers the colliders they leave in the scene. All of it relies on `cells` and
 * `columns` being filled.
 */
#include "engine/core/Log.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "flow/FloorPlan.h"

namespace topfloor {
namespace {

// Doors are left out: a door cell gets a floor tile in the door's colour and no wall.
bool Walled(CellKind kind) {
    return kind == CellKind::Wall || kind == CellKind::LowWall || kind == CellKind::Glass;
}

SceneObject& AddPart(SceneObject& parent, std::string name, std::string_view layer) {
    SceneObject& part = parent.AddChild(std::move(name));
    // Bake gathers static colliders, so a part that is not marked would be missing from the
    // walkable mesh.
    part.SetStatic(true);
    part.SetLayer(Layers::Index(layer));
    return part;
}

void AddDrawn(SceneObject& part, const MeshBuilder& shapes, const Ref<Material>& material) {
    part.AddComponent<MeshFilter>([&](MeshFilter& filter) { filter.SetSharedMesh(shapes.Build()); });
    part.AddComponent<MeshRenderer>([&](MeshRenderer& renderer) { renderer.SetSharedMaterials({material}); });
}

} // namespace

// Scans row by row, so the first open cell met is the corner of a new rectangle with the lowest
// row. It grows along x as far as it can, then takes further rows only while they are open over
// that whole width. With three picked cells in row 0 and two below them in row 1, it gives a 3 by
// 1 and a 2 by 1 rectangle. No cell ends up in two of them.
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

// Two passes share `used`, so each picked cell lands in exactly one run. For an L of cells (0,0),
// (1,0) and (0,1), the first pass takes the two in row 0 and the second takes (0,1) alone, as a
// run of width 1 and depth 1.
std::vector<FloorPlan::Run> FloorPlan::Runs(const std::function<bool(int, int)>& pick) const {
    const int rows = Rows();
    std::vector<bool> used(cells.size(), false);
    const auto open = [&](int column, int row) {
        // The bounds come first, since the loops below step one cell past the edge and `used` must
        // not be indexed there.
        return column < columns && row < rows && pick(column, row) &&
               !used[static_cast<std::size_t>(row * columns + column)];
    };
    const auto take = [&](int column, int row) { used[static_cast<std::size_t>(row * columns + column)] = true; };
    std::vector<Run> found;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            int width = 0;
            while (open(column + width, row)) ++width;
            // A single cell waits for the second pass, where it may belong to a run along z. Hence
            // a width of 1 in the result means a run along z, which BuildWalls relies on.
            if (width < 2) continue;
            for (int across = 0; across < width; ++across) take(column + across, row);
            found.push_back({column, row, width, 1});
            // Stops on the run's last cell; the loop's own step then moves on. A run of 3 from
            // column 2 leaves `column` at 4, and the scan resumes at 5.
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
    // Leaves a joint between neighbours: at a cellSize of 0.5 a tile is 0.48 wide and the gap
    // 0.02.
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
        // The box's top lies 0.004 under the tiles, so the two surfaces do not coincide.
        const Vec3 centre = corner + Vec3(size.x / 2, -0.004f - slabDepth / 2, size.z / 2);
        const FloorPattern& pattern = dress.floors[static_cast<std::size_t>(
            cells[static_cast<std::size_t>(run.row * columns + run.column)].pattern)];
        shapes.AddBox({.position = centre, .color = pattern.joint}, size);
        // Lower, shorter and 0.01 wider on each side than the box above, so it covers the slab's
        // sides but not its upper edge. At a slabDepth of 0.5 it spans -0.114 to -0.514, the other
        // -0.004 to -0.504.
        shapes.AddBox({.position = centre - Vec3(0, 0.06f, 0), .color = dress.slab}, size + Vec3(0.02f, -0.1f, 0.02f));
        floor.AddComponent<BoxCollider>([&](BoxCollider& collider) {
            // Raises the collider by the same 0.004, so its top is level with the tiles at 0.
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
    // Each kind is merged by itself, so a run never mixes heights or glass with wall. `runsAlong`
    // must be complete for all kinds before a box is sized, because a wall may join one of another
    // kind.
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
        // How far the wall reaches past its own cells at either end. Three cells of 0.5 along x
        // that meet a crossing wall at the low end have a length of 1.5 + 0.25 = 1.75, and their
        // middle lies 0.875 - 0.25 = 0.625 from the run's corner, so they span -0.25 to 1.5.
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
        // The tenth of the height keeps trim from swallowing a low wall. At a height of 1.6 the
        // cap is 0.06 and the skirting 0.1, so the body fills 0.1 to 1.54; at 0.8 the skirting
        // shrinks to 0.08.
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
        // One box over the full height, for glass as well, which is why the "Glass" part below
        // carries no collider.
        walls.AddComponent<BoxCollider>([&](BoxCollider& collider) {
            collider.SetCenter(middle + Vec3(0, height / 2, 0));
            collider.SetSize(footprint + Vec3(0, height, 0));
        });
    }
    AddDrawn(walls, solid, Opaque());
    // Without a pane there is neither an extra object nor a glass material made for it.
    if (clear.VertexCount() > 0) {
        SceneObject& glass = AddPart(GetObject(), "Glass", "Walls");
        AddDrawn(glass, clear, GlassMaterial());
        glass.GetComponent<MeshRenderer>()->SetShadowCasting(false);
    }
}

// Takes in the static colliders of the whole scene, not just this plan's, so other static objects
// there count too. A failed bake is logged and the level goes on without stopping.
void FloorPlan::Bake() {
    NavMeshBuilder builder;
    builder.AddStaticColliders(*GetObject().GetScene());
    NavMeshBuildSettings settings;
    settings.agentRadius = agentRadius;
    if (!builder.Bake(settings)) Log::Error("the floor plan of {} has nowhere to walk", GetObject().Name());
}

} // namespace topfloor
