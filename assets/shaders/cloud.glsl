// Heaps of cloud, lit at their vertices. aColor.r is how open a vertex lies to the light.
#include "common.glsl"

vary vec4 vColor;

#ifdef VERTEX
// The outline and the fading colour are separate programs that must land on the same depth.
invariant gl_Position;

void main() {
    vec3 position = worldPosition();
    vec3 normal = normalize(worldNormal());
    float range = distance(position, eye);
    vec3 view = (position - eye) / range;
    float open = aColor.r;

    // Flat light from the front or from above would hide the form, so it leans over and towards the sun.
    float sun = smoothstep(-.6, 1.1, dot(normal, normalize((toLight + toSun * .38) * vec3(1., .55, 1.))));
    vec3 color = mix(cloudShade, cloudLit, sun * (.25 + .75 * open * sqrt(open)));
    color += sunGlow * lobe(dot(view, toSun), 4.) * sq(1. - abs(dot(normal, view))) * open;  // The silver lining.
    color = mix(color * linear(aTint.rgb), haze(view), .15 * aTint.g);
    float hidden = max(fog(range * .85), smoothstep(5600., 7200., range));
    vColor = develop(mix(color, sky(view), hidden)) * aTint.a;
    gl_Position = viewProjection * vec4(position, 1.);
}
#elif defined(OUTLINE)
void main() { pixel = vec4(0.); }
#else
void main() { pixel = vColor; }
#endif
