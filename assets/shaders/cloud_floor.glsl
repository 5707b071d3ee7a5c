// The top of an endless layer of cloud, which takes the place of the sea.
#include "common.glsl"

vary vec3 vPosition;

#ifdef VERTEX
void main() {
    vPosition = worldPosition();
    gl_Position = viewProjection * vec4(vPosition, 1.);
}
#else
uniform sampler2D billows;
uniform sampler2D chart;

void main() {
    float range = distance(vPosition, eye);
    vec3 view = (vPosition - eye) / range;
    vec3 large = texture(billows, vPosition.xz / 3400. + time * vec2(.0012, .0004)).rgb;
    // The small billows ride on the large ones, and so shift with the view as if they stood higher.
    vec2 lifted = vPosition.xz + view.xz / (view.y - .25) * (large.b - .6) * 110.;
    vec3 small = texture(billows, mat2(.8, .6, -.6, .8) * lifted / 1500. + time * vec2(.004, -.002)).rgb;
    float nearRock = textureLod(chart, vPosition.xz / 12288. + .5, 0.).r;

    vec2 slope = (large.xy - .5) * 1.9 + (small.xy - .5) * 1.1;
    float sun = smoothstep(-.75, .6, -dot(slope, normalize(toLight.xz + toSun.xz * .38)));
    float open = smoothstep(.42, .86, large.b * .6 + small.b * .4) * (1. - sq(nearRock) * .45);
    vec3 color = mix(cloudShade * (.68 + open * .45), cloudLit * .74, sun * (.12 + .88 * open));
    // Under a low sun or the moon the lit and shaded sides of the cloud draw close together, and the floor goes flat.
    // There the valleys sink deeper and the crests that face the light catch it. A closed sky greys the horizon and
    // keeps its soft, even light.
    float grey = min(horizon.r, min(horizon.g, horizon.b)) / max(max(horizon.r, horizon.g), horizon.b);
    float clear = smoothstep(.35, .6, 1. - grey);
    float dim = (1. - smoothstep(.5, 1.3, dot(cloudLit, vec3(.2126, .7152, .0722)))) * clear;
    color *= 1. - dim * .6 * (1. - open);
    color += light * sq(sun) * open * dim * .45;
    color += sunGlow * lobe(dot(view, toSun), 5.) * open * .5;
    pixel = develop(mix(color, haze(view), groundFog(range)));
}
#endif
