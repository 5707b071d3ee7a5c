// The top of the lobby's display deck, of radius 8 in its own space: a pool of light, painted rings, a ring of lamps
// and the shadow of the plane that stands on it.
#include "common.glsl"

vary vec3 vPosition;
vary vec2 vOnDeck;

#ifdef VERTEX
void main() {
    vPosition = worldPosition();
    vOnDeck = aPosition.xz;
    gl_Position = viewProjection * vec4(vPosition, 1.);
}
#else
uniform vec4 plate;
uniform vec4 marking;
uniform vec4 border;
uniform vec4 lamps;

#ifdef SHADOWED
uniform highp sampler2DShadow shadowMap;

float sunlight() {
    vec3 at = (toShadow * vec4(vPosition + vec3(0., .08, 0.), 1.)).xyz * .5 + .5;
    float lit = 0.;
    for (float i = 0.; i < 8.; i++) {
        lit += texture(shadowMap, at + vec3(cos(i * 2.4), sin(i * 2.4), 0.) * sqrt(i + .5) * .0009);
    }
    return lit / 8.;
}
#else
float sunlight() { return 1.; }
#endif

float within(float offset, float halfWidth, float blur) { return smoothstep(halfWidth + blur, halfWidth - blur, abs(offset)); }

void main() {
    float radius = length(vOnDeck);
    float blur = fwidth(radius) * .7;
    float turn = atan(vOnDeck.x, vOnDeck.y) / 6.2831853;

    float rings = within(radius - 5.27, .06, blur) + within(radius - 6.96, .06, blur);
    float ticks = within(radius - 6.72, .11, blur) * within((fract(turn * 72.) - .5) * .586, .02, blur * 1.5);
    vec3 paint = mix(linear(plate.rgb), linear(marking.rgb), rings + ticks * .7);
    paint = mix(paint, linear(border.rgb), smoothstep(7.42 - blur, 7.42 + blur, radius));

    // Whatever plane stands here, it hides the sky from the middle.
    float open = (1. - sq(radius) / 110.) * (1. - .55 * smoothstep(5.5, .5, length(vOnDeck * vec2(1.1, .8))));
    vec3 color = paint * (light * toLight.y * sunlight() * open + skyFill * (.35 + .65 * open));

    float alongLamp = (fract(turn * 6. - time * .02) - .5) * 7.96;
    float halo = within(alongLamp, 3.58, .5) / sq(1. + sq((radius - 7.61) * 2.2));
    color += vec3(.015, .09, .26) * halo;
    color = mix(color, linear(lamps.rgb) * 1.6, within(radius - 7.61, .065, blur) * within(alongLamp, 3.58, .02));
    pixel = develop(color);
    pixel.rgb += dither();
}
#endif
