/*
 * Gives off particles for a list of emitters, each with a layer of its own, and passes them on to
 * be drawn. Play, Stop and Clear reach the systems of an object and of everything below it.
 * OnLateUpdate then removes the dead, measures how far the object has travelled and lets Emit
 * spawn the burst and what the two rates call for, with fractions of a particle carried over in
 * the layer. PlayOwn sizes the layers to the emitters, and from then on the two are paired by
 * index.
 */
#include "engine/render/particle_system.h"

#include "engine/render/renderer.h"
#include "engine/scene/type.h"

namespace vantoria {
namespace {

// An object that moves farther than this in a frame was put there, and leaves no trail on the way.
constexpr float kLongestStride = 150;
constexpr int kUsualStream = 128;
constexpr size_t kMostParticlesInALayer = 600;

// How much of the time from `from` to `to` the emitter's rates are on.
float SecondsOn(const Emitter& emitter, float from, float to) {
    // With a delay of 1 and a duration of 2, the rates end at 3, so a frame from 2.9 to 3.1 counts
    // for 0.1 seconds.
    const float end = emitter.duration > 0 ? emitter.delay + emitter.duration : to;
    return std::max(std::min(to, end) - std::max(from, emitter.delay), 0.0F);
}

}  // namespace

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Inherit<EffectRenderer>();
    type.Field("emitters", &ParticleSystem::emitters);
    type.Field("playOnEnable", &ParticleSystem::playOnEnable);
    type.Field("lingers", &ParticleSystem::lingers);
    type.Action("Play", &ParticleSystem::Play);
    type.Check(&ParticleSystem::CheckAsset);
}

void ParticleSystem::CheckAsset(AssetCheck& check) const {
    for (int i = 0; i < std::ssize(emitters); ++i) {
        // SpawnAlong finds the followed layer by subtracting this number from its own index, so
        // emitter 2 may follow 1 or 2 places back, and emitter 0 nothing.
        check.Require(emitters[i].follows <= i, "emitter {} can only follow an earlier one", i);
        check.Require(emitters[i].life.x > 0, "emitter {} gives its particles no life", i);
    }
}

void ParticleSystem::OnEnable() {
    EffectRenderer::OnEnable();
    dice = Renderer::Get().NextEffectSeed();
    if (playOnEnable) PlayOwn();
}

void ParticleSystem::OnDisable() {
    EffectRenderer::OnDisable();
    StopOwn();
    if (!lingers) return ClearOwn();
    float longestLife = 0;
    for (const Emitter& emitter : emitters) longestLife = std::max(longestLife, emitter.life.y);
    // No life is rolled above life.y, so after the longest of these no particle is left to draw.
    if (particleCount() > 0) Renderer::Get().Linger(*this, longestLife);
}

void ParticleSystem::Play() {
    ForEachSystem(object(), &ParticleSystem::PlayOwn);
}

void ParticleSystem::Stop() {
    ForEachSystem(object(), &ParticleSystem::StopOwn);
}

void ParticleSystem::Clear() {
    ForEachSystem(object(), &ParticleSystem::ClearOwn);
}

void ParticleSystem::Restart() {
    // PlayOwn does nothing in a system that still emits, so the stop has to come first.
    Stop();
    Clear();
    Play();
}

void ParticleSystem::ForEachSystem(Object& root, void (ParticleSystem::*action)()) {
    if (auto* system = root.Get<ParticleSystem>()) (system->*action)();
    for (Object* child : root.children()) ForEachSystem(*child, action);
}

void ParticleSystem::PlayOwn() {
    if (IsEmitting()) return;
    // Particles of an earlier play stay in their layers and live out their time.
    layers.resize(emitters.size());
    for (Layer& layer : layers) layer.hasBurst = false;
    lastPosition.reset();
    playTime = 0;
    playing = true;
}

void ParticleSystem::ClearOwn() {
    for (Layer& layer : layers) layer.particles.clear();
    lastPosition.reset();
}

int ParticleSystem::particleCount() const {
    size_t count = 0;
    for (const Layer& layer : layers) count += layer.particles.size();
    return static_cast<int>(count);
}

bool ParticleSystem::IsEmitting() const {
    if (!playing) return false;
    for (size_t i = 0; i < layers.size(); ++i) {
        const Emitter& emitter = emitters[i];
        const bool hasRate = emitter.rate > 0 || emitter.perDistance > 0;
        // A follower without a duration does not count as endless, as it depends on the particles
        // it follows. OnLateUpdate keeps the system playing while any particle is left, which
        // gives the follower its time.
        const bool isEndless = emitter.duration <= 0 && emitter.follows <= 0;
        if (!layers[i].hasBurst || (hasRate && (isEndless || playTime < emitter.delay + emitter.duration))) return true;
    }
    return false;
}

// False while every layer has had its burst and emits only by distance, at a rate that is now nothing: a whole plane's
// smoke, which waits for damage.
bool ParticleSystem::MayEmit() const {
    for (size_t i = 0; i < layers.size(); ++i) {
        const Emitter& emitter = emitters[i];
        if (!layers[i].hasBurst || emitter.rate > 0 || (emitter.perDistance > 0 && distanceMultiplier > 0)) return true;
    }
    return false;
}

void ParticleSystem::OnLateUpdate() {
    // The epoch moves only while there is no particle whose birth was counted from it.
    if (particleCount() == 0) epoch = Time::time();
    const float seconds = Time::deltaTime();
    const float now = clock();
    // Comes before the check of playing, so that particles still die after a stop.
    for (Layer& layer : layers) {
        std::erase_if(layer.particles, [&](const Particle& particle) { return now - particle.birth >= particle.life; });
    }
    if (!playing) return;
    if (!MayEmit()) {
        // Nothing is born, so nothing needs to know where it is, and its next stride starts afresh.
        lastPosition.reset();
        playTime += seconds;
        playing = IsEmitting() || particleCount() > 0;
        return;
    }

    Stride stride{.matrix = object().drawnMatrix(), .seconds = seconds};
    const Vec3 position = stride.matrix[3];
    if (lastPosition && distance(*lastPosition, position) < kLongestStride) stride.travel = position - *lastPosition;
    lastPosition = position;
    playTime += seconds;
    // The time has already moved on, as Emit looks back from playTime over the frame. Layers go in
    // order, so a follower also sees what an earlier layer gave off in this frame.
    for (size_t i = 0; i < layers.size(); ++i) Emit(emitters[i], layers[i], stride);
    playing = IsEmitting() || particleCount() > 0;
}

void ParticleSystem::Emit(const Emitter& emitter, Layer& layer, const Stride& stride) {
    if (playTime < emitter.delay) return;
    if (!layer.hasBurst) {
        // Set even when the burst is 0, so for IsEmitting and MayEmit it also tells that the delay
        // is over.
        layer.hasBurst = true;
        for (int i = 0; i < emitter.burst; ++i) Spawn(emitter, layer, stride.matrix, clock());
    }
    const float seconds = SecondsOn(emitter, playTime - stride.seconds, playTime);
    if (seconds <= 0) return;
    SpawnAlong(emitter, layer, stride, layer.owedByTime, emitter.rate * seconds);
    SpawnAlong(emitter, layer, stride, layer.owedByDistance,
               emitter.perDistance * distanceMultiplier * length(stride.travel));
}

// Each particle starts where and when it fell due within the frame, so a fast object leaves an even trail.
void ParticleSystem::SpawnAlong(const Emitter& emitter, Layer& layer, const Stride& stride, float& owed, float added) {
    if (added <= 0) return;
    for (owed += added; owed >= 1; --owed) {
        // With 0.5 owed and 2 added, the two particles fell due 0.75 and 0.25 of the frame ago,
        // and 0.5 stays owed. What was owed before is below 1, so the share stays below 1 too. The
        // return above keeps added from being zero here.
        const float shareAgo = (owed - 1) / added;
        const float birth = clock() - shareAgo * stride.seconds;
        Mat4 matrix = stride.matrix;
        if (emitter.follows <= 0) {
            matrix[3] -= Vec4(stride.travel * shareAgo, 0);
            Spawn(emitter, layer, matrix, birth);
            continue;
        }
        // The layer must be an element of layers, since its address gives its index. As follows is
        // above 0, the followed layer is another one, and spawning here does not disturb the loop
        // over it.
        const size_t followed = &layer - layers.data() - emitter.follows;
        for (const Particle& leader : layers.at(followed).particles) {
            // A leader born later than this moment is taken at its origin, not at a negative age.
            matrix[3] = Vec4(leader.PositionAt(emitters[followed], std::max(birth - leader.birth, 0.0F)), 1);
            Spawn(emitter, layer, matrix, birth);
        }
    }
}

void ParticleSystem::Spawn(const Emitter& emitter, Layer& layer, const Mat4& matrix, float birth) {
    if (layer.particles.size() >= kMostParticlesInALayer) return;
    layer.particles.reserve(emitter.rate > 0 || emitter.perDistance > 0 ? kUsualStream : emitter.burst);
    const Vec3 direction = RollDirection(emitter);
    Particle particle{.origin = RollStart(emitter) + direction * Roll(emitter.radius),
                      .velocity = direction * Roll(emitter.speed),
                      .tint = startColor,
                      .birth = birth,
                      .life = Roll(emitter.life),
                      .size = Roll(emitter.size),
                      .angle = radians(Roll({-emitter.tilt, emitter.tilt})),
                      .spin = radians(Roll(emitter.spin)),
                      .serial = layer.born++};
    if (!emitter.local) {
        // The 1 lets the position take the object's translation, and the 0 keeps it out of the
        // velocity. From here on the particle is in the world and stays behind when the object
        // moves.
        particle.origin = matrix * Vec4(particle.origin, 1);
        particle.velocity = matrix * Vec4(particle.velocity, 0);
        particle.scale = length(Vec3(matrix[0]));
    }
    layer.particles.push_back(particle);
}

float ParticleSystem::Roll(Vec2 range) {
    dice = dice * 747796405U + 2891336453U;
    const uint32_t mixed = ((dice >> ((dice >> 28) + 4)) ^ dice) * 277803737U;
    // The top 24 bits, which a float holds exactly, make a fraction from 0 to just below 1: for
    // the range 2 to 6, a fraction of 0.25 gives 3. The ends may also come in falling order, as
    // RollDirection's cosines do.
    return range.x + (range.y - range.x) * static_cast<float>(mixed >> 8) / (1 << 24);
}

Vec3 ParticleSystem::RollStart(const Emitter& emitter) {
    const Vec3 inBox = emitter.offset + emitter.box * Vec3{Roll({-1, 1}), Roll({-1, 1}), Roll({-1, 1})};
    if (emitter.ring.y <= 0) return inBox;
    const float turn = Roll({0, 2 * kPi});
    return inBox + Vec3(std::cos(turn), std::sin(turn), 0) * Roll(emitter.ring);
}

Vec3 ParticleSystem::RollDirection(const Emitter& emitter) {
    const Vec3 axis = Normalized(emitter.direction);
    // The cross product of parallel vectors is zero and has no direction, so an axis close to x is
    // crossed with another vector.
    const Vec3 first = Normalized(cross(axis, std::abs(axis.x) < 0.9F ? kRight : kUp));
    // Rolling the cosine rather than the angle spreads the directions evenly over the sphere,
    // without crowding them at the axis. A spread of 0 to 180 degrees rolls from 1 to -1, which is
    // every direction.
    const float along = Roll(glm::cos(radians(emitter.spread)));
    const float turn = Roll({0, 2 * kPi});
    const Vec3 across = first * std::cos(turn) + cross(axis, first) * std::sin(turn);
    // Rounding may take along a little past 1, and the root of a negative number would be NaN.
    return axis * along + across * std::sqrt(std::max(1 - along * along, 0.0F));
}

void ParticleSystem::Draw(DrawList& list) {
    if (particleCount() == 0) return;
    const Mat4 matrix = object().drawnMatrix();
    for (size_t i = 0; i < layers.size(); ++i) {
        DrawParticles(list, emitters[i], layers[i].particles, matrix, clock(), gain());
    }
}

}  // namespace vantoria
