// Stars: quads of a few pixels around their directions. aColor.a is a star's size and aTint.a the brightness of all.
#include "common.glsl"

vary vec2 vOnStar;
vary vec3 vLight;

#ifdef VERTEX
void main() {
    float radius = max(.0016 + aColor.a * .0022, pixelSize * 1.2);
    float twinkle = .85 + .15 * sin(time * 3. + aPosition.x * 900.);
    vOnStar = aUv;
    vLight = aColor.rgb * (.4 + aColor.a * 1.2) * aTint.a * twinkle * smoothstep(.03, .22, aPosition.y);
    gl_Position = (viewProjection * vec4(aPosition + (cameraRight * aUv.x + cameraUp * aUv.y) * radius, 0.)).xyww;
}
#else
void main() { pixel = vec4(vLight * sq(max(1. - dot(vOnStar, vOnStar), 0.)), 0.); }
#endif
