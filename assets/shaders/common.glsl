// What the shader of every mesh starts with. A material's colours arrive as they look on the screen, so pass them through
// linear() before lighting with them.
#include "frame.glsl"

#ifdef VERTEX
#define vary out
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aModelRow0;
layout(location = 5) in vec4 aModelRow1;
layout(location = 6) in vec4 aModelRow2;
layout(location = 7) in vec4 aTint;

mat4 modelMatrix() { return transpose(mat4(aModelRow0, aModelRow1, aModelRow2, vec4(0., 0., 0., 1.))); }

vec3 worldPosition() {
    vec4 point = vec4(aPosition, 1.);
    return vec3(dot(aModelRow0, point), dot(aModelRow1, point), dot(aModelRow2, point));
}

// Not of unit length, and exact only under even scaling.
vec3 worldNormal() {
    return vec3(dot(aModelRow0.xyz, aNormal), dot(aModelRow1.xyz, aNormal), dot(aModelRow2.xyz, aNormal));
}
#else
#define vary in
out vec4 pixel;

// Add this to a smooth gradient to hide its banding.
float dither() { return (fract(dot(gl_FragCoord.xy, vec2(.7549, .5698))) - .5) / 255.; }
#endif
