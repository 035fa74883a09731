/*
 * Turns one macro list of OpenGL names into a struct of typed function pointers, with a loader to
 * fill it and a hook to alter it. Each line of the list yields both a member and its lookup by
 * name, so a new call needs only a new line there. A table starts out all null, loadGlApi fills it
 * through the loader of a context, and runGlApiHook then passes it by reference to the hook, which
 * can replace entries in place. Calls through a table must wait until it is loaded, since calling
 * a null pointer is undefined.
 */
#pragma once
// Every OpenGL call of the Direct3D emulation goes through one table of entry points, loaded once from the
// context that answers them. Tests wrap a table to log its calls or to change what it answers.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/gl.h>
#include <GL/glext.h>

namespace tarvos::host::gl {

// X (member, entry point) for each call the emulation makes, in one list: the loader, the tests' wrapper and
// the table are all made from it.
#define TARVOS_GL_CALLS(X)                                              \
    X(GetString, glGetString)                                           \
    X(GetIntegerv, glGetIntegerv)                                       \
    X(GetFloatv, glGetFloatv)                                           \
    X(GetBooleanv, glGetBooleanv)                                       \
    X(GetError, glGetError)                                             \
    X(Enable, glEnable)                                                 \
    X(Disable, glDisable)                                               \
    X(IsEnabled, glIsEnabled)                                           \
    X(Hint, glHint)                                                     \
    X(Viewport, glViewport)                                             \
    X(DepthRange, glDepthRange)                                         \
    X(Scissor, glScissor)                                               \
    X(ClearColor, glClearColor)                                         \
    X(ClearDepth, glClearDepth)                                         \
    X(ClearStencil, glClearStencil)                                     \
    X(Clear, glClear)                                                   \
    X(DepthMask, glDepthMask)                                           \
    X(Flush, glFlush)                                                   \
    X(Finish, glFinish)                                                 \
    X(ReadPixels, glReadPixels)                                         \
    X(PixelStorei, glPixelStorei)                                       \
    X(ReadBuffer, glReadBuffer)                                         \
    X(DrawBuffer, glDrawBuffer)                                         \
    X(MatrixMode, glMatrixMode)                                         \
    X(LoadIdentity, glLoadIdentity)                                     \
    X(Ortho, glOrtho)                                                   \
    X(Scalef, glScalef)                                                 \
    X(Translatef, glTranslatef)                                         \
    X(Fogf, glFogf)                                                     \
    X(GenTextures, glGenTextures)                                       \
    X(BindTexture, glBindTexture)                                       \
    X(DeleteTextures, glDeleteTextures)                                 \
    X(TexImage2D, glTexImage2D)                                         \
    X(TexSubImage2D, glTexSubImage2D)                                   \
    X(TexImage3D, glTexImage3D)                                         \
    X(CompressedTexImage2D, glCompressedTexImage2D)                     \
    X(CompressedTexSubImage2D, glCompressedTexSubImage2D)               \
    X(CompressedTexImage3D, glCompressedTexImage3D)                     \
    X(CopyTexSubImage2D, glCopyTexSubImage2D)                           \
    X(TexParameteri, glTexParameteri)                                   \
    X(GetTexImage, glGetTexImage)                                       \
    X(GetTexLevelParameteriv, glGetTexLevelParameteriv)                 \
    X(ActiveTexture, glActiveTexture)                                   \
    X(ClientActiveTexture, glClientActiveTexture)                       \
    X(GenFramebuffers, glGenFramebuffers)                               \
    X(BindFramebuffer, glBindFramebuffer)                               \
    X(DeleteFramebuffers, glDeleteFramebuffers)                         \
    X(FramebufferRenderbuffer, glFramebufferRenderbuffer)               \
    X(FramebufferTexture2D, glFramebufferTexture2D)                     \
    X(CheckFramebufferStatus, glCheckFramebufferStatus)                 \
    X(BlitFramebuffer, glBlitFramebuffer)                               \
    X(ClipControl, glClipControl)                                       \
    X(ClearTexSubImage, glClearTexSubImage)                             \
    X(GenRenderbuffers, glGenRenderbuffers)                             \
    X(BindRenderbuffer, glBindRenderbuffer)                             \
    X(DeleteRenderbuffers, glDeleteRenderbuffers)                       \
    X(RenderbufferStorage, glRenderbufferStorage)                       \
    X(RenderbufferStorageMultisample, glRenderbufferStorageMultisample) \
    X(PolygonMode, glPolygonMode)                                       \
    X(ShadeModel, glShadeModel)                                         \
    X(BlendFunc, glBlendFunc)                                           \
    X(BlendEquation, glBlendEquation)                                   \
    X(FrontFace, glFrontFace)                                           \
    X(DepthFunc, glDepthFunc)                                           \
    X(AlphaFunc, glAlphaFunc)                                           \
    X(Fogfv, glFogfv)                                                   \
    X(Fogi, glFogi)                                                     \
    X(PolygonOffset, glPolygonOffset)                                   \
    X(StencilOp, glStencilOp)                                           \
    X(StencilFunc, glStencilFunc)                                       \
    X(StencilMask, glStencilMask)                                       \
    X(LightModelfv, glLightModelfv)                                     \
    X(LightModeli, glLightModeli)                                       \
    X(ColorMaterial, glColorMaterial)                                   \
    X(Materialfv, glMaterialfv)                                         \
    X(Materialf, glMaterialf)                                           \
    X(ColorMask, glColorMask)                                           \
    X(TexEnvi, glTexEnvi)                                               \
    X(PointSize, glPointSize)                                           \
    X(PointParameterf, glPointParameterf)                               \
    X(PointParameterfv, glPointParameterfv)                             \
    X(TexEnvf, glTexEnvf)                                               \
    X(TexEnvfv, glTexEnvfv)                                             \
    X(GetTexEnviv, glGetTexEnviv)                                       \
    X(GetTexEnvfv, glGetTexEnvfv)                                       \
    X(TexParameterf, glTexParameterf)                                   \
    X(GetTexParameteriv, glGetTexParameteriv)                           \
    X(GetTexParameterfv, glGetTexParameterfv)                           \
    X(Lightfv, glLightfv)                                               \
    X(Lightf, glLightf)                                                 \
    X(GetLightfv, glGetLightfv)                                         \
    X(GetMaterialfv, glGetMaterialfv)                                   \
    X(LoadMatrixf, glLoadMatrixf)                                       \
    X(MultMatrixf, glMultMatrixf)                                       \
    X(PushMatrix, glPushMatrix)                                         \
    X(PopMatrix, glPopMatrix)                                           \
    X(TexGeni, glTexGeni)                                               \
    X(TexGenfv, glTexGenfv)                                             \
    X(GetTexGeniv, glGetTexGeniv)                                       \
    X(GetTexGenfv, glGetTexGenfv)                                       \
    X(GenBuffers, glGenBuffers)                                         \
    X(BindBuffer, glBindBuffer)                                         \
    X(BufferData, glBufferData)                                         \
    X(BufferSubData, glBufferSubData)                                   \
    X(GetBufferSubData, glGetBufferSubData)                             \
    X(DeleteBuffers, glDeleteBuffers)                                   \
    X(GenVertexArrays, glGenVertexArrays)                               \
    X(BindVertexArray, glBindVertexArray)                               \
    X(DeleteVertexArrays, glDeleteVertexArrays)                         \
    X(DrawElements, glDrawElements)                                     \
    X(DrawRangeElements, glDrawRangeElements)                           \
    X(DrawArrays, glDrawArrays)                                         \
    X(Begin, glBegin)                                                   \
    X(End, glEnd)                                                       \
    X(Vertex3f, glVertex3f)                                             \
    X(Color4ubv, glColor4ubv)                                           \
    X(Color4f, glColor4f)                                               \
    X(SecondaryColor3ubv, glSecondaryColor3ubv)                         \
    X(SecondaryColor3f, glSecondaryColor3f)                             \
    X(FogCoordf, glFogCoordf)                                           \
    X(TexCoord2f, glTexCoord2f)                                         \
    X(TexCoord4f, glTexCoord4f)                                         \
    X(MultiTexCoord2f, glMultiTexCoord2f)                               \
    X(MultiTexCoord4f, glMultiTexCoord4f)                               \
    X(EnableClientState, glEnableClientState)                           \
    X(DisableClientState, glDisableClientState)                         \
    X(VertexPointer, glVertexPointer)                                   \
    X(NormalPointer, glNormalPointer)                                   \
    X(ColorPointer, glColorPointer)                                     \
    X(SecondaryColorPointer, glSecondaryColorPointer)                   \
    X(FogCoordPointer, glFogCoordPointer)                               \
    X(TexCoordPointer, glTexCoordPointer)                               \
    X(GenProgramsARB, glGenProgramsARB)                                 \
    X(BindProgramARB, glBindProgramARB)                                 \
    X(ProgramStringARB, glProgramStringARB)                             \
    X(DeleteProgramsARB, glDeleteProgramsARB)                           \
    X(ProgramEnvParameter4fvARB, glProgramEnvParameter4fvARB)           \
    X(ProgramLocalParameter4fvARB, glProgramLocalParameter4fvARB)       \
    X(GetProgramEnvParameterfvARB, glGetProgramEnvParameterfvARB)       \
    X(GetProgramivARB, glGetProgramivARB)                               \
    X(VertexAttribPointerARB, glVertexAttribPointerARB)                 \
    X(EnableVertexAttribArrayARB, glEnableVertexAttribArrayARB)         \
    X(DisableVertexAttribArrayARB, glDisableVertexAttribArrayARB)       \
    X(GetVertexAttribivARB, glGetVertexAttribivARB)                     \
    X(GetVertexAttribPointervARB, glGetVertexAttribPointervARB)

// A plain struct of pointers, so a copy is a full second table: changing an entry in one leaves
// the other as it was. That lets a wrapper keep the real entries while it puts its own functions
// into the table in use. Members carry the OpenGL name without its gl prefix, and a call through
// the table reads like the direct one, as in api.Clear(mask) for glClear(mask). The struct holds
// no context and does not check which one is current: as with any OpenGL call, the right context
// has to be made current first.
struct GlApi {
// X(Clear, glClear) becomes a member Clear with the exact pointer type of glClear, a function
// taking a GLbitfield and returning nothing, so wrong arguments fail to compile. decltype does not
// evaluate its operand, so naming the function here creates no link dependency on it. The
// declaration must be visible, though: newer calls are declared by glext.h only when
// GL_GLEXT_PROTOTYPES is defined before the OpenGL headers are first included. A source that
// includes them earlier without the macro would leave names such as glGenBuffers undeclared here.
#define TARVOS_GL_MEMBER(member, entry) decltype(&::entry) member = nullptr;
    // Members appear in the order of the list, and the loader looks entries up in that same order.
    // If glFinish and glClipControl were both absent, both members would stay null but only
    // glFinish, the earlier one, would be reported. Every entry counts as required, so a line
    // added for a rarely used call makes loadGlApi return false wherever the loader does not find
    // it. A member name may stand in the list only once, as a second one would declare the same
    // member twice.
    TARVOS_GL_CALLS(TARVOS_GL_MEMBER)
#undef TARVOS_GL_MEMBER
};

using ProcLoader = void* (*)(const char* name);

// Fills every entry from the loader; false (and the missing one's name in missing) when one is absent.
bool loadGlApi(GlApi& api, ProcLoader loader, const char** missing = nullptr);

// Called with each table a context loads, before the context hands it out: the tests' wrapper listens here.
using GlApiHook = void (*)(GlApi& api);
// There is one hook for the whole process: setting another replaces the one before, and null
// removes it. It has to be set before a context loads its table, because tables that are already
// loaded are not visited again. The hook is a bare function pointer and cannot carry captured
// data, so whatever it needs to remember, such as a log or the real entries, must live in static
// storage. The pointer is kept without a lock, so set it while no other thread is loading a table.
void setGlApiHook(GlApiHook hook);
// Does nothing when no hook is set. The table must be loaded first: before that the hook would
// find null entries, and a later load would overwrite what it had put in. A wrapper for Clear
// would copy the table, then set api.Clear to its own function, which logs and calls the copy's
// Clear. The copy must come before the change, or the function would call itself without end;
// running such a hook twice on one table has the same effect, as the second copy already holds the
// wrapper.
void runGlApiHook(GlApi& api);

}  // namespace tarvos::host::gl
