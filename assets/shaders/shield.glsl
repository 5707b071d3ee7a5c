// A bubble of energy: clear in the middle, bright at its outline, with bands running over it. It flares when hit.
#include "common.glsl"

vary vec3 vView;
vary vec3 vNormal;
vary vec3 vLocal;

#ifdef VERTEX
void main() {
    vec3 position = worldPosition();
    vView = position - eye;
    vNormal = worldNormal();
    vLocal = aPosition;
    gl_Position = viewProjection * vec4(position, 1.);
}
#else
uniform vec4 _Color;
uniform float _Intensity;

void main() {
    float outline = sq(1. - abs(dot(normalize(vNormal), normalize(vView))));
    vec3 cells = abs(fract(vLocal * 3.5 + time * vec3(0., .35, 0.)) - .5);
    float lattice = smoothstep(.43, .49, max(cells.x, max(cells.y, cells.z)));
    float strength = (.05 + outline * .9 + lattice * (.06 + outline * .4)) * (.75 + _Intensity);
    pixel = vec4(mix(_Color.rgb, vec3(1.), outline * outline * .7), .55) * min(strength, 1.);
}
#endif
