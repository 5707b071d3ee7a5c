// Painted metal and glass. A vertex carries its paint: colour and gloss in aColor, glow and openness to light in aUv.
#include "common.glsl"

vary vec3 vPosition;
vary vec3 vNormal;
vary vec4 vPaint;
vary vec4 vFog;
vary vec2 vGlowAndOpenness;

#ifdef VERTEX
float brightest(vec3 color) { return max(color.r, max(color.g, color.b)); }
float dullest(vec3 color) { return min(color.r, min(color.g, color.b)); }

// A plane that flies for the other side keeps its pattern and trades its colours. Glass, lamps and soot stay.
vec3 repainted(vec3 paint) {
    bool stays = aColor.a > .9 || aUv.x > 0. || brightest(paint) < .02;
#if defined(TURNED_FRIENDLY)
    bool isCoat = paint.r > .3 && paint.g < .15;
    vec3 turned = linear(isCoat ? vec3(.95, .97, 1.) : brightest(paint) > .4 ? vec3(.16, .7, .96) : vec3(.2, .5, .95));
#elif defined(TURNED_HOSTILE)
    bool isCoat = dullest(paint) > .4;
    vec3 turned = linear(isCoat ? vec3(.83, .15, .2) : brightest(paint) > .4 ? vec3(.23, .25, .31) : vec3(.91, .68, .26));
#else
    vec3 turned = paint;
#endif
    return stays ? paint : turned;
}

void main() {
    vPosition = worldPosition();
    vNormal = worldNormal();
    vPaint = vec4(repainted(aColor.rgb) * linear(aTint.rgb), aColor.a);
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

// Paint keeps this much of its colour in the dark, and most where it faces the eye, so that a plane against the sun or
// in a night battle can still be read.
const vec3 kLeastFill = vec3(.16, .18, .24);

void main() {
    vec3 normal = normalize(vNormal);
    vec3 view = normalize(vPosition - eye);
    vec3 mirrored = reflect(view, normal);
    float gloss = vPaint.a;
    float open = vGlowAndOpenness.y;
    float lit = open * sunlight(normal);
    float edge = sq(1. - clamp(-dot(normal, view), 0., 1.));

    vec3 leastFill = kLeastFill * (1.9 - edge * 1.2);
    vec3 fill = max(mix(groundFill, skyFill, normal.y * .5 + .5), leastFill) * (.35 + .65 * open);
    vec3 color = vPaint.rgb * (light * max(dot(normal, toLight), 0.) * lit + fill);
    // The rim takes the paint's tint, or bright paint would turn chalky.
    color += rim * edge * edge * (.1 + sqrt(max(vPaint.rgb, 0.))) * (.2 + gloss) * open;
    color += light * lobe(dot(mirrored, toLight), 6. + sq(gloss) * 70.) * sq(gloss) * lit * 1.8;
    vec3 skyInGlass = mix(rim, midSky, sqrt(abs(mirrored.y))) * smoothstep(.1, .16, mirrored.y);
    color += skyInGlass * sq(sq(gloss)) * (.3 + .6 * edge);

    float hidden = vFog.a;
#ifdef STANDS_OUT
    // Under a sunset every coat turns the colour of the land. So a far plane shows its own, deepened, with a dark edge.
    float far = smoothstep(90., 320., distance(vPosition, eye));
    float sunset = smoothstep(-.1, .25, horizon.r - horizon.b);
    vec3 bold = vPaint.rgb * mix(1., .42 + .58 * vPaint.b, sunset) * (.85 + .25 * normal.y) * (1. - .45 * edge * edge);
    color = mix(color, bold, far * .85);
    hidden *= .4;
#endif
    color = mix(color, vPaint.rgb * 1.5, vGlowAndOpenness.x);
    pixel = develop(mix(color, vFog.rgb, hidden));
}
#endif
