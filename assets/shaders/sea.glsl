// The sea in three texture reads: two of waves, and the baked chart of shallows, cloud shadows and shore.
#include "common.glsl"

vary vec3 vPosition;
flat vary vec3 vDeep;
flat vary vec3 vShallow;

#ifdef VERTEX
uniform vec4 deep;
uniform vec4 shallow;

void main() {
    vec3 daylight = (skyFill * 1.1 + light * toLight.y * .65) / .84;
    vDeep = linear(deep.rgb) * daylight + horizon * .012;
    vShallow = linear(shallow.rgb) * daylight;
    vPosition = worldPosition();
    gl_Position = viewProjection * vec4(vPosition, 1.);
}
#else
uniform sampler2D waves;
uniform sampler2D chart;

void main() {
    float range = distance(vPosition, eye);
    vec3 view = (vPosition - eye) / range;
    vec3 swell = texture(waves, vPosition.xz / vec2(760., 520.) + time * vec2(.002, .006)).rgb;
    vec3 chop = texture(waves, mat2(.8, .6, -.6, .8) * vPosition.xz / 170. - time * vec2(.021, .008)).rgb;
    vec3 map = textureLod(chart, vPosition.xz / 12288. + .5 + .5 / 1024., 0.).rgb;
    vec2 slope = (swell.xy - .5) * .36 + (chop.xy - .5) * .42;
    vec3 normal = normalize(vec3(slope.x, 1., slope.y));
    vec3 mirrored = reflect(view, normal);

    float shoal = map.r * (1. + (swell.b - .5) * .16);
    vec3 color = mix(vDeep * (.7 + swell.b * .6), vShallow, sq(smoothstep(0., .9, shoal)));
    color = mix(color, vShallow * .8 + cloudLit * .22, smoothstep(.82, 1., shoal));
    // The step in the slope gives crisp wavelets.
    color *= (.92 + slope.y * .9 + smoothstep(.05, .075, slope.y) * .2) * (.6 + .4 * map.g);
    float grazing = sq(sq(1. - clamp(-dot(view, normal), 0., 1.)));
    color = mix(color, sky(vec3(mirrored.x, abs(mirrored.y), mirrored.z)), .02 + .7 * grazing);

    float offshore = map.b * 64. - 16. + (chop.b - .5) * 12.;
    float breaker = max(1. - abs(fract(offshore / 17. + time * .16) - .5) * 7., 0.) * smoothstep(34., 12., offshore);
    float foam = smoothstep(7., 3.5, offshore) + breaker * swell.b * 1.2;
    color = mix(color, cloudLit, min(foam, 1.) * .85);

    // A low sun lays a path of glitter; a high one would only whiten the water under the plane.
    float glint = dot(mirrored, toSun);
    float sparkle = smoothstep(.997, .9995, glint) * 1.6 / (1. + sq(range * .0005)) + lobe(glint, 50.) * .17;
    color += (light * min(sunGlow.g * 4., 1.) + sunGlow) * sparkle * map.g * (1. - smoothstep(.3, .8, toSun.y) * .85);
    pixel = develop(mix(color, haze(view), groundFog(range)));
}
#endif
