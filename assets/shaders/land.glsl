// Faceted land. It covers many pixels and has no gloss, so it is lit once a facet: by its last vertex, the only one
// that carries the facet's own colour and normal. aColor.a is how high the light must stand to clear the hills.
#include "common.glsl"

flat vary vec4 vLit;  // Alpha: how plainly the rock's strata show.
vary vec4 vFog;
vary float vHeight;

#ifdef VERTEX
uniform float strata;

void main() {
    vec3 position = worldPosition();
    float range = distance(position, eye);
#ifdef DETAIL
    position.y -= smoothstep(1550., 2000., range) * 26.;
#endif
    float sun = max(dot(aNormal, toLight), 0.) * (.15 + .85 * smoothstep(-.06, .06, toLight.y - aColor.a));
    vec3 color = aColor.rgb * (light * sun + mix(groundFill, skyFill, aNormal.y * .5 + .5) * 1.25);
    // Lamps are faint by day and bright in the dark; what glows in full, such as lava, also pulses.
    float glow = aUv.x * clamp(aUv.x + 1.8 - skyFill.g * 6.5, .3, 1.8);
    float pulse = 1. + step(.9, aUv.x) * .22 * sin(time * 1.3 + position.y * .05 + position.x * .02);
    color = mix(color, aColor.rgb * 1.7 * pulse, min(glow, 1.));

    vLit = vec4(develop(color).rgb, strata * smoothstep(.85, .6, aNormal.y));
    // Mixing screen colours makes fog look thinner than mixing light would, so there is more of it.
    float hidden = groundFog(range);
    vFog = vec4(develop(sky((position - eye) / range)).rgb, hidden * (1.25 - .25 * hidden));
    vHeight = position.y + position.x * .01;
    gl_Position = viewProjection * vec4(position, 1.);
}
#else
void main() {
    vec3 color = vLit.rgb;
#ifdef STRATA
    float wave = abs(fract(vHeight / 23.) - .5) + abs(fract(vHeight / 37.) - .5);
    float band = smoothstep(.58, .62, wave) - smoothstep(.36, .32, wave);
    color *= 1. + band * vLit.a * vec3(.6, 1., 1.2);
#endif
    pixel = vec4(mix(color, vFog.rgb, vFog.a), 1.);
}
#endif
