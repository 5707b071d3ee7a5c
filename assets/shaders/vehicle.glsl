// Painted metal and glass. A vertex carries its paint: colour and gloss in aColor, glow and openness to light in aUv.
#include "common.glsl"

vary vec3 vPosition;
vary vec3 vNormal;
vary vec4 vPaint;
vary vec4 vFog;
vary vec2 vGlowAndOpenness;

#ifdef VERTEX
void main() {
    vPosition = worldPosition();
    vNormal = worldNormal();
    vPaint = vec4(aColor.rgb * linear(aTint.rgb), aColor.a);
    vGlowAndOpenness = aUv;
    vFog = vec4(haze(normalize(vPosition - eye)), fog(distance(vPosition, eye)));
    gl_Position = viewProjection * vec4(vPosition, 1.);
}
#else

#ifdef SHADOWED
uniform highp sampler2DShadow shadowMap;

float shadowTap(vec3 at, float x, float y) { return texture(shadowMap, at + vec3(x, y, 0.) * .0006); }

float sunlight(vec3 normal) {
    float mapScale = length(vec3(toShadow[0].x, toShadow[1].x, toShadow[2].x));
    vec3 at = (toShadow * vec4(vPosition + normal * .007 / mapScale, 1.)).xyz * .5 + .5;
    float lit = shadowTap(at, .6, 1.8) + shadowTap(at, 1.8, -.6) + shadowTap(at, -.6, -1.8) + shadowTap(at, -1.8, .6);
    vec3 fromCentre = abs(at - .5);
    return max(lit * .25, step(.5, max(fromCentre.x, max(fromCentre.y, fromCentre.z))));
}
#else
float sunlight(vec3 normal) { return 1.; }
#endif

// Paint keeps this much of its colour in the dark, and more far off, so that a night battle can still be read.
const vec3 kLeastFill = vec3(.1, .115, .16);

void main() {
    vec3 normal = normalize(vNormal);
    vec3 view = normalize(vPosition - eye);
    vec3 mirrored = reflect(view, normal);
    float gloss = vPaint.a;
    float open = vGlowAndOpenness.y;
    float lit = open * sunlight(normal);
    float edge = sq(1. - clamp(-dot(normal, view), 0., 1.));

    vec3 leastFill = kLeastFill * (1. + 1.5 * smoothstep(60., 400., distance(vPosition, eye)));
    vec3 fill = max(mix(groundFill, skyFill, normal.y * .5 + .5), leastFill) * (.35 + .65 * open);
    vec3 color = vPaint.rgb * (light * max(dot(normal, toLight), 0.) * lit + fill);
    // The rim takes the paint's tint, or bright paint would turn chalky.
    color += rim * edge * edge * (.1 + sqrt(max(vPaint.rgb, 0.))) * (.2 + gloss) * open;
    color += light * lobe(dot(mirrored, toLight), 6. + sq(gloss) * 70.) * sq(gloss) * lit * 1.8;
    vec3 skyInGlass = mix(rim, midSky, sqrt(abs(mirrored.y))) * smoothstep(.1, .16, mirrored.y);
    color += skyInGlass * sq(sq(gloss)) * (.3 + .6 * edge);

    color = mix(color, vPaint.rgb * 1.5, vGlowAndOpenness.x);
    pixel = develop(mix(color, vFog.rgb, vFog.a));
}
#endif
