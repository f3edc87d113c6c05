/*
 * Prepares two fixed workloads in their constructors and then times one round of either on demand,
 * so that set-up stays out of the figures. The physics half draws its bodies and ray ends from one
 * seeded generator and carries its world over between rounds, so a round starts where the last
 * step left the capsules. The drawing half keeps its GL objects in a second context on the
 * caller's window, and switches to it for each round and for clean-up, then back to the context
 * found at construction. That window and context must therefore outlive it.
 */
#include "BenchReferences.h"

#include <chrono>
#include <cmath>
#include <random>
#include <stdexcept>
#include <vector>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <btBulletDynamicsCommon.h>

namespace topfloor {
namespace {

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

constexpr int staticBoxes = 200;
constexpr int movingCapsules = 20;
constexpr int rays = 600;
constexpr float rayLength = 8;
/// The side of the square floor that the boxes and capsules stand on, about a level's size.
constexpr float floorSide = 30;
constexpr float fixedStep = 0.02f;

constexpr int triangles = 60000;
constexpr int pictureWidth = 540;
constexpr int pictureHeight = 960;

} // namespace

// Members are destroyed in reverse, so their order counts: bodies go before the motion states and
// shapes they point to, and the world before the solver, broadphase and dispatcher it was given.
struct PhysicsReference::World {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btBoxShape box{btVector3(0.4f, 0.5f, 0.4f)};
    btCapsuleShape capsule{0.3f, 1.2f};
    std::vector<std::unique_ptr<btDefaultMotionState>> motions;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<btVector3> rayFrom;
    std::vector<btVector3> rayTo;
    std::vector<btRigidBody*> capsules;
    // With a fixed seed, runs of one build get the same layout and the same walks. An extra draw
    // anywhere shifts all that follow it.
    std::mt19937 random{20240611};

    float Anywhere() { return std::uniform_real_distribution<float>(-floorSide / 2, floorSide / 2)(random); }

    // Mass 0 makes a static body and leaves its inertia at zero. The shape is shared and must
    // outlive the body. The returned reference stays good as the vectors grow, since they move the
    // owning pointers and not the bodies.
    btRigidBody& Add(btCollisionShape& shape, float mass, btVector3 at) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape.calculateLocalInertia(mass, inertia);
        btTransform start;
        start.setIdentity();
        start.setOrigin(at);
        motions.push_back(std::make_unique<btDefaultMotionState>(start));
        bodies.push_back(std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(mass, motions.back().get(), &shape, inertia)));
        world.addRigidBody(bodies.back().get());
        return *bodies.back();
    }

    World() {
        // No floor body is ever added, so with gravity the capsules would fall away from the boxes
        // and rays.
        world.setGravity(btVector3(0, 0, 0));
        for (int i = 0; i < staticBoxes; ++i) Add(box, 0, btVector3(Anywhere(), 0.5f, Anywhere()));
        for (int i = 0; i < movingCapsules; ++i) {
            // Bullet's capsule height leaves out the round ends: 1.2 + 2 * 0.3 is 1.8 in all, so a
            // centre at 0.9 puts its foot at height 0, level with the boxes' undersides.
            btRigidBody& body = Add(capsule, 70, btVector3(Anywhere(), 0.9f, Anywhere()));
            body.setAngularFactor(btVector3(0, 0, 0));
            // A body that fell asleep would drop out of the step's work, and setting its velocity
            // does not wake it.
            body.setActivationState(DISABLE_DEACTIVATION);
            capsules.push_back(&body);
        }
        std::uniform_real_distribution<float> turn(0, 2 * static_cast<float>(M_PI));
        for (int i = 0; i < rays; ++i) {
            const btVector3 from(Anywhere(), 1, Anywhere());
            const float angle = turn(random);
            rayFrom.push_back(from);
            rayTo.push_back(from + btVector3(std::cos(angle), 0, std::sin(angle)) * rayLength);
        }
    }

    ~World() {
        // The world holds bare pointers to the bodies, so they leave it here, before the vector
        // frees them.
        for (const std::unique_ptr<btRigidBody>& body : bodies) world.removeRigidBody(body.get());
    }
};

PhysicsReference::PhysicsReference() : world(std::make_unique<World>()) {}

PhysicsReference::~PhysicsReference() = default;

double PhysicsReference::Time() {
    const auto start = std::chrono::steady_clock::now();
    // The capsules walk about, as a level's guards do, so that the broadphase has moves to follow.
    for (btRigidBody* body : world->capsules) {
        const float angle = std::uniform_real_distribution<float>(0, 2 * static_cast<float>(M_PI))(world->random);
        // A fresh velocity each round replaces whatever collisions left behind. At 1.5 a second, a
        // step of 0.02 moves a capsule by about 0.03.
        body->setLinearVelocity(btVector3(std::cos(angle), 0, std::sin(angle)) * 1.5f);
    }
    int hits = 0;
    for (std::size_t i = 0; i < world->rayFrom.size(); ++i) {
        // A new callback for each ray, because it keeps the closest hit so far and would cut the
        // next ray short.
        btCollisionWorld::ClosestRayResultCallback result(world->rayFrom[i], world->rayTo[i]);
        world->world.rayTest(world->rayFrom[i], world->rayTo[i], result);
        hits += result.hasHit();
    }
    // With 0 substeps Bullet takes exactly one step of the given length, rather than saving up
    // time and perhaps taking none.
    world->world.stepSimulation(fixedStep, 0);
    const double seconds = Seconds(start);
    // The hits are counted only so that the rays cannot be taken for work without a result.
    if (hits < 0) throw std::logic_error("a ray hit less than nothing");
    return seconds;
}

// Bare handles without a destructor: DrawReference frees them, as that needs their context to be
// current. The window and `theirs` are borrowed and never destroyed here.
struct DrawReference::Drawing {
    SDL_Window* window = nullptr;
    SDL_GLContext theirs = nullptr;
    SDL_GLContext ours = nullptr;
    GLuint program = 0;
    GLuint buffer = 0;
    GLuint vertexArray = 0;
    GLuint target = 0;
    GLuint colour = 0;
    GLuint depth = 0;

    static GLuint Compile(GLenum kind, const char* source) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        GLint compiled = 0;
        glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
        if (!compiled) throw std::runtime_error("the drawing yardstick's shader does not compile");
        return shader;
    }

    void Build() {
        // The raw string starts right at #version, which GLSL ES requires on the first line.
        const GLuint vertex = Compile(GL_VERTEX_SHADER, R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
uniform mat4 view;
out vec3 lit;
void main() {
    vec3 sun = normalize(vec3(0.4, 0.8, -0.45));
    lit = vec3(0.25) + vec3(0.8, 0.75, 0.7) * max(dot(normal, sun), 0.0);
    gl_Position = view * vec4(position, 1.0);
})");
        const GLuint fragment = Compile(GL_FRAGMENT_SHADER, R"(#version 300 es
precision mediump float;
in vec3 lit;
uniform vec3 colour;
out vec4 result;
void main() { result = vec4(colour * lit, 1.0); })");
        program = glCreateProgram();
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        glLinkProgram(program);
        // The shaders are still attached, so GL only marks them here and frees them with the
        // program.
        glDeleteShader(vertex);
        glDeleteShader(fragment);

        // A rippled sheet that fills the picture: a grid of 100 by 300 squares, two triangles each.
        constexpr int across = 100;
        // 60000 / 2 / 100 gives 300 rows. Keep the triangle count a multiple of 200: 60100 would
        // still give 300 rows, yet the draw would ask for 100 triangles more than the buffer
        // holds.
        constexpr int down = triangles / 2 / across;
        std::vector<float> vertices;
        vertices.reserve(static_cast<std::size_t>(triangles) * 3 * 6);
        // Maps grid steps to -1 to 1, so i = 50 gives x = 0. The normal is (-dz/dx, -dz/dy, 1)
        // scaled to length 1, so a change to the ripple's 0.1, 9 or 7 must be carried into 0.9 and
        // 0.7.
        const auto corner = [&](int i, int j) {
            const float x = -1 + 2.f * static_cast<float>(i) / across;
            const float y = -1 + 2.f * static_cast<float>(j) / down;
            const float z = 0.1f * std::sin(x * 9) * std::cos(y * 7);
            const float nx = -0.9f * std::cos(x * 9) * std::cos(y * 7);
            const float ny = 0.7f * std::sin(x * 9) * std::sin(y * 7);
            const float length = std::sqrt(nx * nx + ny * ny + 1);
            vertices.insert(vertices.end(), {x, y, z, nx / length, ny / length, 1 / length});
        };
        for (int j = 0; j < down; ++j) {
            for (int i = 0; i < across; ++i) {
                // Both triangles wind clockwise, which GL takes for back faces by default. Culling
                // is off in a new context; switching it on with its defaults would drop the whole
                // sheet.
                corner(i, j), corner(i, j + 1), corner(i + 1, j);
                corner(i + 1, j), corner(i, j + 1), corner(i + 1, j + 1);
            }
        }
        glGenVertexArrays(1, &vertexArray);
        glBindVertexArray(vertexArray);
        glGenBuffers(1, &buffer);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                     GL_STATIC_DRAW);
        // Six floats a vertex make 24 bytes, with the normal 12 bytes in. The vertex array records
        // this layout and the buffer, so a round needs to bind nothing else for its vertices.
        constexpr GLsizei stride = 6 * sizeof(float);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));

        // A plain picture of its own, a colour and a depth for each pixel, whatever the window's surface has.
        glGenRenderbuffers(1, &colour);
        glBindRenderbuffer(GL_RENDERBUFFER, colour);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, pictureWidth, pictureHeight);
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, pictureWidth, pictureHeight);
        glGenFramebuffers(1, &target);
        glBindFramebuffer(GL_FRAMEBUFFER, target);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            throw std::runtime_error("the drawing yardstick has no picture to draw into");
        }
    }
};

DrawReference::DrawReference() : drawing(std::make_unique<Drawing>()) {
    // Both are read before the new context is made, because SDL makes a new context current at
    // once. That is also why Build can follow without a switch.
    drawing->window = SDL_GL_GetCurrentWindow();
    drawing->theirs = SDL_GL_GetCurrentContext();
    if (!drawing->window || !drawing->theirs) throw std::runtime_error("the drawing yardstick needs a window");
    drawing->ours = SDL_GL_CreateContext(drawing->window);
    if (!drawing->ours)
        throw std::runtime_error(std::string("the drawing yardstick has no context: ") + SDL_GetError());
    drawing->Build();
    SDL_GL_MakeCurrent(drawing->window, drawing->theirs);
}

DrawReference::~DrawReference() {
    // Names belong to the context that made them; deleting them under the caller's could hit its
    // own objects.
    SDL_GL_MakeCurrent(drawing->window, drawing->ours);
    glDeleteBuffers(1, &drawing->buffer);
    glDeleteVertexArrays(1, &drawing->vertexArray);
    glDeleteProgram(drawing->program);
    glDeleteFramebuffers(1, &drawing->target);
    glDeleteRenderbuffers(1, &drawing->colour);
    glDeleteRenderbuffers(1, &drawing->depth);
    SDL_GL_MakeCurrent(drawing->window, drawing->theirs);
    SDL_GL_DeleteContext(drawing->ours);
}

double DrawReference::Time() {
    // The switches of context stay outside the timed span, here and after the clock is read.
    SDL_GL_MakeCurrent(drawing->window, drawing->ours);
    const auto start = std::chrono::steady_clock::now();
    glBindFramebuffer(GL_FRAMEBUFFER, drawing->target);
    glViewport(0, 0, pictureWidth, pictureHeight);
    glEnable(GL_DEPTH_TEST);
    glClearColor(0.55f, 0.7f, 0.85f, 1);
    // Depth has to be cleared too: the sheet is the same each round, and under the default
    // less-than test its pixels would fail against the last round's depths.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glUseProgram(drawing->program);
    // Tilted a little, so that every triangle is seen at a slant, as a floor is.
    constexpr float view[16] = {0.95f, 0, 0, 0, 0, 0.95f, 0.1f, 0, 0, 0.1f, 0.5f, 0, 0, 0, 0.5f, 1};
    // The matrix is stored by columns, so depth comes out as 0.1y + 0.5z + 0.5 with w at 1. With y
    // within 1 and z within 0.1 it stays between 0.35 and 0.65, clear of clipping.
    glUniformMatrix4fv(glGetUniformLocation(drawing->program, "view"), 1, GL_FALSE, view);
    glUniform3f(glGetUniformLocation(drawing->program, "colour"), 0.9f, 0.85f, 0.8f);
    glBindVertexArray(drawing->vertexArray);
    glDrawArrays(GL_TRIANGLES, 0, triangles * 3);
    // Draw calls may return before the GPU has run them; without this wait the clock would measure
    // little more than handing them over.
    glFinish();
    const double seconds = Seconds(start);
    SDL_GL_MakeCurrent(drawing->window, drawing->theirs);
    return seconds;
}

} // namespace topfloor
