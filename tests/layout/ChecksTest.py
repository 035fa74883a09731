#!/usr/bin/env python3
"""The two layout checks on tiny trees of their own: each passes on a clean tree and fails, naming the
place, on a tree with one planted violation. The layer check also runs on a copy of the repository's sources
(the repository is the scripts folder's parent) with the menus', setup tool's, launcher's and tools' forbidden
includes added.

Usage: ChecksTest.py SCRIPTS_FOLDER CHECK
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SCRIPTS = None

# A tiny clean tree: an api header, the implementation below it, a lower area using the api, the
# platform layer used only from platform/, world sub-folders that include downwards, with the
# replication on top and its id header open to the lowest folder, and game folders that include downwards
# with the game's api header open to the lowest, and the application layer reaching the view through its slot
# and the renderer through its api; the world's game objects on the game's api, the sound library on the
# renderer's api only, the renderer's back end and module on its front end, the menus' engine side on their
# framework.
CLEAN = {
    "core/Base.h": '#pragma once\nclass Base {};\n',
    "io/api/IStream.h": '#pragma once\n#include "core/Base.h"\nconstexpr unsigned IID_IStream = 0x1001;\n'
                        'class IStream {\npublic:\n    virtual int read() = 0;\n};\n',
    "io/file/FileStream.h": '#pragma once\n#include "io/api/IStream.h"\nclass FileStream : public IStream {\n};\n',
    "world/api/IObject.h": '#pragma once\n#include "io/api/IStream.h"\nconstexpr unsigned IID_IObject = 0x1002;\n'
                           'class IObject {\n};\n',
    "core/Locale.cpp": '#include "core/Base.h"\n#include "world/api/IObject.h"\n',
    "platform/host/Socket.h": '#pragma once\n',
    "platform/mac/Net.cpp": '#include "platform/host/Socket.h"\n',
    "tests/io/FakeStream.h": '#include "io/file/FileStream.h"\nclass IStream {\n};\n',
    "world/object/Object.h": '#pragma once\n#include "world/api/IObject.h"\n',
    "world/replication/ReplicationIds.h": '#pragma once\n#include "core/Base.h"\nconstexpr unsigned CID_Net = 39000;\n',
    "world/object/Object.cpp": '#include "world/object/Object.h"\n#include "world/replication/ReplicationIds.h"\n',
    "world/template/Template.h": '#pragma once\n#include "world/object/Object.h"\n',
    "world/game/soldier/Soldier.h": '#pragma once\n#include "world/template/Template.h"\n',
    "world/replication/SoldierReplication.cpp": '#include "world/game/soldier/Soldier.h"\n',
    "game/api/IGameView.h": '#pragma once\n#include "core/Base.h"\n',
    "game/rules/Player.h": '#pragma once\n#include "game/api/IGameView.h"\n',
    "game/net/Server.h": '#pragma once\n#include "game/rules/Player.h"\n',
    "game/view/GameView.cpp": '#include "game/net/Server.h"\n',
    "game/commands/Rows.cpp": '#include "game/api/IGameView.h"\n#include "game/app/Setup.h"\n'
                              '#include "rend/api/IRenderView.h"\n#include "rend/math/Plane.h"\n',
    "world/game/flag/Flag.cpp": '#include "game/api/IGame.h"\n',
    "sound/engine/Voice.cpp": '#include "rend/api/IRenderer.h"\n#include "world/object/Object.h"\n',
    "rend/dx8/Renderer.cpp": '#include "rend/states/States.h"\n#include "rend/api/RenderHost.h"\n',
    "rend/RendModule.cpp": '#include "rend/dx8/Renderer.h"\n',
    "menu/engine/EngineNodes.cpp": '#include "menu/Node.h"\n',
}


# Includes the menus, the setup tool, the launcher and the tools may not make, and the reason the check gives.
MENU_SETUP_LAUNCHER_TOOLS_FORBIDDEN = [
    ("game/menu/hud/HudFrame.cpp", "rend/dx8/PCDX8Renderer.h", "the menus do not include the renderer's"),
    ("game/menu/hud/Scoreboard.cpp", "game/net/server/GameServer.h",
     "the menus reach the game server through game/api/IGameServer.h"),
    ("game/menu/hud/FrontEndDriver.cpp", "sound/engine/SoundManager.h", "game/menu/hud does not link sound"),
    ("game/menu/frontend/LanMenu.cpp", "fx/sky/SkyImpl.h", "game/menu/frontend does not link fx"),
    ("game/menu/widgets/GwTextNode.cpp", "game/menu/frontend/MenuManager.h",
     "game/menu/frontend is above game/menu/widgets"),
    ("game/menu/frontend/LanMenu.cpp", "game/menu/hud/HudManager.h",
     "game/menu/hud is above game/menu/frontend"),
    ("game/menu/hud/Radio.cpp", "game/menu/options/Controls.h",
     "game/menu/hud does not link game/menu/options"),
    ("game/menu/Level.cpp", "game/menu/widgets/MenuVariables.h", "game/menu/widgets is above game/menu"),
    ("setup/MainDialog.cpp", "game/rules/GWPlayer.h", "setup does not link game"),
    ("setup/Dialog.cpp", "rend/texture/TextureManager.h", "setup does not link rend"),
    ("launcher/Launcher.cpp", "io/file/File.h", "launcher does not link io"),
    ("launcher/Launcher.cpp", "game/menu/frontend/MenuManager.h", "launcher does not link game"),
    ("tools/editors/TerrainEditor.h", "game/ai/api/IRoadCellMap.h", "tools reaches the bots only through"),
    ("tools/admin/ScriptFlattening.cpp", "game/ai/api/AITemplates.h", "tools reaches the bots only"),
]


def copy_sources(repository, root):
    """The repository's source files, as the check reads them, copied below root."""
    for folder, dirs, files in os.walk(repository):
        rel = os.path.relpath(folder, repository)
        if rel == ".":
            dirs[:] = [d for d in dirs if not d.startswith(".") and not d.startswith("build") and
                       d not in ("tests", "bench", "fuzz", "content")]
        for name in files:
            if name.endswith((".h", ".hpp", ".cpp", ".c", ".inc")):
                os.makedirs(os.path.join(root, rel), exist_ok=True)
                shutil.copyfile(os.path.join(folder, name), os.path.join(root, rel, name))


def make_tree(root, files):
    for name, text in files.items():
        path = os.path.join(root, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


class CheckCase(unittest.TestCase):
    script = None

    def run_check(self, planted):
        files = dict(CLEAN)
        files.update(planted)
        with tempfile.TemporaryDirectory() as root:
            make_tree(root, files)
            result = subprocess.run([sys.executable, os.path.join(SCRIPTS, self.script), root],
                                    capture_output=True, text=True, check=False)
        return result.returncode, result.stdout

    def expect_refused(self, planted, *words):
        code, out = self.run_check(planted)
        self.assertEqual(code, 1, out)
        for word in words:
            self.assertIn(word, out)


class CheckLayers(CheckCase):
    script = "check-layers"

    def test_a_clean_tree_passes(self):
        self.assertEqual(self.run_check({}), (0, ""))

    def test_an_upward_include_is_refused(self):
        self.expect_refused({"core/Thread.cpp": '#include "io/file/FileStream.h"\n'},
                            'core/Thread.cpp:1: includes "io/file/FileStream.h"', "io is above core")

    def test_areas_that_do_not_link_each_other_reach_only_each_others_api(self):
        for source, target, reason in [
                ("sound/engine/Voice.cpp", "rend/dx8/PCDX8Renderer.h", "sound does not link rend"),
                ("rend/dx8/Renderer.cpp", "sound/engine/Voice.h", "rend does not link sound"),
                ("menu/engine/Fonts.cpp", "world/object/Object.h", "menu does not link world"),
                ("tools/admin/Kinds.cpp", "rend/texture/TextureManager.h", "tools does not link rend"),
                ("world/game/Flag.cpp", "geom/mesh/Mesh.h", "geom is above world")]:
            with self.subTest(source=source):
                self.expect_refused({source: '#include "%s"\n' % target, target: '#pragma once\n'},
                                    '%s:1: includes "%s"' % (source, target), reason)

    def test_the_engine_libraries_below_the_game_do_not_include_its_api(self):
        for source in ["rend/states/DefaultStates.cpp", "fx/effects/Emitter.cpp", "geom/treedraw/Trees.cpp",
                       "menu/engine/FontFiles.cpp", "io/net/NetworkManager.cpp", "tools/admin/ScriptFiles.cpp",
                       "sound/engine/VoiceOptions.cpp",
                       "rend/api/IRenderer.h"]:
            with self.subTest(source=source):
                self.expect_refused({source: '#include "game/api/IGame.h"\n'}, '%s:1: includes "game/api/IGame.h"'
                                    % source, "reaches the game only through the host header of its own api/")
        for source in ["world/game/flag/Flag.cpp", "game/ai/bot/Bot.cpp", "tools/demo/DemoLevel.cpp",
                       "server/ServerShell.cpp"]:
            with self.subTest(source=source):
                self.assertEqual(self.run_check({source: '#include "game/api/IGame.h"\n'}), (0, ""))

    def test_the_renderers_front_end_including_its_back_end_is_refused(self):
        for source, target in [("rend/states/States.cpp", "rend/dx8/DX8TextureImpl.h"),
                               ("rend/texture/Files.cpp", "rend/nulld/NullDRenderer.h"),
                               ("rend/window/Win32Window.cpp", "rend/dx8/PCDX8Renderer.h")]:
            with self.subTest(source=source):
                self.expect_refused({source: '#include "%s"\n' % target}, '%s:1: includes "%s"' % (source, target),
                                    "the renderer's front end does not include its back ends")

    def test_the_menu_framework_including_its_engine_side_is_refused(self):
        self.expect_refused({"menu/MenuClasses.cpp": '#include "menu/engine/EngineClasses.h"\n'},
                            'menu/MenuClasses.cpp:1: includes "menu/engine/EngineClasses.h"',
                            "the menu framework does not include its engine side")

    def test_an_api_header_including_an_implementation_header_is_refused(self):
        self.expect_refused({"world/api/IWorld.h": '#pragma once\n#include "io/file/FileStream.h"\n'},
                            "world/api/IWorld.h:2", "an api header includes only core/ and api headers")

    def test_a_world_folder_including_a_higher_one_is_refused(self):
        for source, target, reason in [
                ("world/object/Search.cpp", "world/template/Template.h", "world/template is above world/object"),
                ("world/template/Nodes.cpp", "world/physics/Node.h", "world/physics is above world/template"),
                ("world/services/Lod.cpp", "world/game/soldier/Soldier.h", "world/game is above world/services"),
                ("world/game/item/Item.cpp", "world/replication/ItemReplication.h",
                 "world/replication is above world/game")]:
            with self.subTest(source=source):
                self.expect_refused({source: '#include "%s"\n' % target, target: '#pragma once\n'},
                                    '%s:1: includes "%s"' % (source, target), reason)

    def test_a_game_folder_including_a_higher_one_is_refused(self):
        for source, target, reason in [
                ("game/rules/Game.cpp", "game/net/Server.h", "game/net is above game/rules"),
                ("game/net/Client.cpp", "game/matchmaking/Lobby.h", "game/matchmaking is above game/net"),
                ("game/matchmaking/Host.cpp", "game/menu/Level.h", "game/menu is above game/matchmaking"),
                ("game/menu/hud/Hud.cpp", "game/view/GameView.h", "game/view is above game/menu"),
                ("game/view/LoadScreen.cpp", "game/app/Setup.h", "game/app is above game/view"),
                ("game/view/Rows.cpp", "game/commands/Rows.h", "game/commands is above game/view")]:
            with self.subTest(source=source):
                self.expect_refused({source: '#include "%s"\n' % target, target: '#pragma once\n'},
                                    '%s:1: includes "%s"' % (source, target), reason)

    def test_the_menus_setup_launcher_and_tools_reach_only_what_they_link(self):
        allowed = [("game/menu/hud/Radio.cpp", "game/menu/frontend/MenuManager.h"),
                   ("game/menu/hud/root/RootMenu.cpp", "game/menu/hud/HudManager.h"),
                   ("game/menu/frontend/LanMenu.cpp", "game/menu/widgets/GwTextNode.h"),
                   ("game/menu/widgets/MenuVariables.cpp", "game/menu/Level.h"),
                   ("game/menu/options/SoundOptions.cpp", "sound/engine/SoundManager.h"),
                   ("game/menu/hud/FrontEndDriver.cpp", "sound/api/ISoundManager.h"),
                   ("game/menu/frontend/JoinTarget.cpp", "game/net/client/ServerNames.h"),
                   ("game/menu/frontend/MenuServer.cpp", "game/menu/api/MenuHost.h"),
                   ("game/menu/api/MenuHost.h", "game/api/ISetup.h"),
                   ("setup/SetupLexicon.h", "tools/admin/ExcelLexicon.h"),
                   ("setup/MapsDialog.cpp", "io/file/StandaloneFiles.h"),
                   ("launcher/Launcher.cpp", "platform/mac/PSL.h"),
                   ("tools/editors/TerrainEditor.h", "tools/api/IRoadCellMap.h")]
        self.assertEqual(self.run_check({source: '#include "%s"\n' % target for source, target in allowed}), (0, ""))
        for source, target, reason in MENU_SETUP_LAUNCHER_TOOLS_FORBIDDEN:
            with self.subTest(source=source, target=target):
                self.expect_refused({source: '#include "%s"\n' % target, target: '#pragma once\n'},
                                    '%s:1: includes "%s"' % (source, target), reason)

    def test_the_forbidden_includes_added_to_a_copy_of_the_repository_are_each_refused(self):
        repository = os.path.dirname(os.path.abspath(SCRIPTS))
        with tempfile.TemporaryDirectory() as root:
            copy_sources(repository, root)
            clean = subprocess.run([sys.executable, os.path.join(SCRIPTS, self.script), root],
                                   capture_output=True, text=True, check=False)
            self.assertEqual((clean.returncode, clean.stdout), (0, ""), "the copy passes as the repository does")
            for source, target, _ in MENU_SETUP_LAUNCHER_TOOLS_FORBIDDEN:
                with open(os.path.join(root, source), "a", encoding="utf-8") as f:
                    f.write('\n#include "%s"\n' % target)
            result = subprocess.run([sys.executable, os.path.join(SCRIPTS, self.script), root],
                                    capture_output=True, text=True, check=False)
        self.assertEqual(result.returncode, 1, result.stdout)
        lines = result.stdout.splitlines()
        for source, target, reason in MENU_SETUP_LAUNCHER_TOOLS_FORBIDDEN:
            with self.subTest(source=source, target=target):
                self.assertTrue(any(line.startswith(source + ":") and 'includes "%s"' % target in line and reason in line
                                    for line in lines), result.stdout)
        self.assertIn("check-layers: %d upward include(s)" % len(MENU_SETUP_LAUNCHER_TOOLS_FORBIDDEN), result.stdout)

    def test_the_sound_output_layer_and_the_engine_meet_at_the_output_layers_interfaces(self):
        interfaces = {"sound/tarn/IBufferData.h": '#pragma once\n',
                      "sound/tarn/pc/BufferData.h": '#pragma once\n#include "sound/tarn/IBufferData.h"\n',
                      "sound/engine/Tone.h": '#pragma once\n#include "sound/tarn/IBufferData.h"\n'}
        self.assertEqual(self.run_check(interfaces), (0, ""))
        for source, target, reason in [
                ("sound/engine/Voice.cpp", "sound/tarn/pc/BufferData.h", "through sound/tarn/I*.h and sound/api/"),
                ("sound/tarn/IBuffer2dData.h", "sound/tarn/pc/BufferData.h", "through sound/tarn/I*.h"),
                ("sound/tarn/pc/BufferData.cpp", "sound/engine/Tone.h", "sound/engine is above sound/tarn")]:
            with self.subTest(source=source):
                planted = dict(interfaces)
                planted[source] = '#include "%s"\n' % target
                self.expect_refused(planted, '%s:1: includes "%s"' % (source, target), reason)

    def test_the_application_layer_reaching_drawing_or_sound_past_the_view_slot_is_refused(self):
        for source, target, folder in [
                ("game/app/ModuleTable.cpp", "rend/view/MiscModule.h", "rend/"),
                ("game/commands/client/RendererRows.cpp", "game/view/RenderSetup.h", "game/view/"),
                ("game/bindings/Sounds.cpp", "sound/engine/SoundEngine.h", "sound/"),
                ("game/app/client/Sky.cpp", "fx/sky/SkyImpl.h", "fx/")]:
            with self.subTest(source=source):
                self.expect_refused({source: '#include "%s"\n' % target, target: '#pragma once\n'},
                                    '%s:1: includes "%s"' % (source, target),
                                    "the application layer reaches %s only through game/api/IGameView.h" % folder)

    def test_a_replication_id_header_includes_only_core_and_api_headers(self):
        self.expect_refused({"world/replication/EventIds.h": '#pragma once\n#include "world/object/Object.h"\n'},
                            "world/replication/EventIds.h:2", "an api header includes only core/ and api headers")

    def test_the_platform_layer_outside_platform_is_refused(self):
        self.expect_refused({"io/net/Server.cpp": '#include "platform/host/Socket.h"\n'},
                            "io/net/Server.cpp:1", "only platform/ may include platform/host/")

    def test_a_text_path_file_system_outside_io_is_refused(self):
        self.assertEqual(self.run_check({"io/file/FileManager.cpp": '#include "io/file/IFileSystem.h"\n'}), (0, ""))
        self.expect_refused({"world/Loader.cpp": '#include "io/file/IFileSystem.h"\n'},
                            "world/Loader.cpp:1", "only io/ opens text paths")

    def test_the_dx8_emulations_interfaces_keep_apart_and_their_files_run_one_way(self):
        dx8 = "platform/mac/dx8/"
        apart = {dx8 + "IUnknownMac.h": '#pragma once\n',
                 dx8 + "d3d8/Device.h": '#pragma once\n#include "platform/mac/dx8/IUnknownMac.h"\n',
                 dx8 + "dinput/Mouse.h": '#pragma once\n',
                 dx8 + "dinput/Mouse.cpp": '#include "platform/mac/dx8/dinput/Mouse.h"\n',
                 dx8 + "dinput/Input.cpp": '#include "platform/mac/dx8/dinput/Mouse.h"\n'}
        self.assertEqual(self.run_check(apart), (0, ""))
        for source, target, reason in [
                ("d3d8/Device.cpp", "dinput/Mouse.h", "dx8/d3d8/ includes only its own headers"),
                ("dinput/Joystick.cpp", "d3d8/Device.h", "dx8/dinput/ includes only its own headers"),
                ("Shared.h", "d3d8/Device.h", "the shared headers of platform/mac/dx8/ include none of d3d8/")]:
            with self.subTest(source=source):
                planted = dict(apart)
                planted[dx8 + source] = '#include "%s%s"\n' % (dx8, target)
                self.expect_refused(planted, '%s%s:1: includes "%s%s"' % (dx8, source, dx8, target), reason)
        circle = dict(apart)
        circle[dx8 + "dinput/Mouse.cpp"] += '#include "platform/mac/dx8/dinput/Input.h"\n'
        circle[dx8 + "dinput/Input.h"] = '#pragma once\n'
        self.expect_refused(circle, "platform/mac/dx8/dinput/: Input, Mouse include each other in a circle")


class CheckIds(CheckCase):
    script = "check-ids"

    def test_a_clean_tree_passes(self):
        self.assertEqual(self.run_check({}), (0, ""))

    def test_a_repeated_interface_id_is_refused(self):
        self.expect_refused({"world/api/IStreamAgain.h": "constexpr unsigned IID_IStream = 0x1001;\n"},
                            "IID_IStream defined 2 times", "world/api/IStreamAgain.h:1", "io/api/IStream.h:3")

    def test_two_ids_with_one_value_are_refused(self):
        self.expect_refused({"world/api/IOther.h": "constexpr unsigned IID_IOther = 0x1002;\n"},
                            "interface id value 0x1002 shared by", "IID_IObject", "IID_IOther")

    def test_a_repeated_interface_definition_is_refused(self):
        self.expect_refused({"world/object/Copy.h": "class IStream : public Base {\n};\n"},
                            "interface IStream defined 2 times", "world/object/Copy.h:1")

    def test_the_menu_frameworks_stream_class_is_no_interface(self):
        framework = "namespace quor::vyne {\nclass IStream : public Stream {\n};\n}\n"
        self.assertEqual(self.run_check({"menu/IStream.h": framework}), (0, ""))
        self.expect_refused({"menu/Other.h": "namespace quor::tal2 {\nclass IStream : public Base {\n};\n}\n"},
                            "interface IStream defined 2 times", "menu/Other.h:2")

    def test_a_stream_over_the_menu_frameworks_is_no_interface(self):
        engine = "namespace quor::tal2::menu {\nclass IStream : public vyne::IStream {\n};\n}\n"
        self.assertEqual(self.run_check({"menu/engine/MenuStreams.h": engine}), (0, ""))

    def test_a_forward_declaration_is_no_definition(self):
        self.assertEqual(self.run_check({"world/object/Uses.h": "class IStream;\nstruct IObject;\n"}), (0, ""))


if __name__ == "__main__":
    SCRIPTS = sys.argv.pop(1)
    unittest.main(verbosity=2)
