// The sun, the moon, or the glow around one. The model matrix places the quad one unit from the eye.
#include "common.glsl"

vary vec2 vOnDisc;
vary float vHeight;

#ifdef VERTEX
void main() {
    vec3 direction = (modelMatrix() * vec4(aUv, 0., 1.)).xyz;
    vOnDisc = aUv;
    vHeight = direction.y;
    gl_Position = (viewProjection * vec4(direction, 0.)).xyww;
}
#else
uniform vec4 _Color;

float crater(vec2 center, float radius) { return smoothstep(radius, radius * .6, distance(vOnDisc, center)); }

void main() {
    float radius = length(vOnDisc);
    float aboveHaze = smoothstep(-.005, .03, vHeight);
#ifdef GLOW
    float glow = sq(max(1. - radius, 0.)) / (1. + sq(radius * 2.6));
    pixel = vec4(_Color.rgb * glow * aboveHaze * .32, 0.);
#else
    vec3 color = _Color.rgb;
#ifdef MOON
    float seas = crater(vec2(-.3, .3), .36) + crater(vec2(.32, .1), .26) + crater(vec2(-.05, -.42), .22);
    color *= (1. - (seas + crater(vec2(.45, -.45), .12)) * .13) * (1. - .25 * smoothstep(.9, 1.5, distance(vOnDisc, vec2(.4, .25))));
#endif
    // It is lost in an overcast along with its glow in the haze.
    pixel = vec4(color, 1.) * smoothstep(1., .9, radius) * aboveHaze * smoothstep(.002, _Color.a * .12, sunGlow.r);
#endif
}
#endif
