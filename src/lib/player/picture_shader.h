// The shaders that paint a picture from the decoder's three YUV planes:
// each plane is a texture of its own, and the fragment shader turns the
// samples into colours, so no picture is ever converted on the CPU.  Written
// in the language of OpenGL ES 2.0 (GLSL ES 1.00), which the board's GPU
// takes; Qt adds what desktop OpenGL needs.
#pragma once

namespace ombra::player {

extern const char* const kPictureVertexShader;
extern const char* const kPictureFragmentShader;

}  // namespace ombra::player
