// Every particle, trail and glow. Colours are premultiplied, so fire that adds light and smoke that hides what is
// behind it share one draw call. The atlas holds the blend from edge to core colour in red and the coverage in green.
#include "frame.glsl"

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aCore;
layout(location = 3) in vec4 aEdge;
out vec2 vUv;
out vec4 vCore;
out vec4 vEdge;

void main() {
    vUv = aUv;
    // Fog turns what hides the background into haze, and dims what only adds light.
    vec3 air = develop(haze(normalize(aPosition - eye))).rgb;
    float hidden = fog(distance(aPosition, eye)) * .85;
    vCore = vec4(mix(aCore.rgb, air * aCore.a, hidden), aCore.a);
    vEdge = vec4(mix(aEdge.rgb, air * aEdge.a, hidden), aEdge.a);
    gl_Position = viewProjection * vec4(aPosition, 1.);
}
#else
in vec2 vUv;
in vec4 vCore;
in vec4 vEdge;
uniform sampler2D shapes;
out vec4 pixel;

void main() {
    vec2 shape = texture(shapes, vUv).rg;
    pixel = mix(vEdge, vCore, shape.r) * shape.g;
}
#endif
