// Writes the save-file fixtures with the reference .NET serializer, and reads back a file made by
// the game's own writer, so both directions are checked against the real thing.  See README.md.
using System;
using System.IO;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;

[Serializable]
class GameData {
    public bool firstRun;
    public bool muteSound;
    public bool muteMusic;
    public int lastCompleteLevel;
    public int hints = -1;
    public int[] memories = new int[36];
}

// Serializes under any class name, library name and member list: the layouts of other releases.
[Serializable]
class Shape : ISerializable {
    readonly string type, library;
    readonly object[] members; // name, value, name, value, ...; a Type stands for a null of that type
    public Shape(string type, string library, params object[] members) {
        this.type = type; this.library = library; this.members = members;
    }
    public void GetObjectData(SerializationInfo info, StreamingContext context) {
        info.FullTypeName = type;
        info.AssemblyName = library;
        for (int i = 0; i < members.Length; i += 2) {
            object value = members[i + 1];
            if (value is Type)
                info.AddValue((string)members[i], null, (Type)value);
            else
                info.AddValue((string)members[i], value, value.GetType());
        }
    }
}

static class MakeFixtures {
    const string Game = "ThoughtMaze, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    const string Legacy = "ThoughtMazeLegacy, Version=1.4.2.0, Culture=neutral, PublicKeyToken=null";

    static int[] Found(int length, params int[] ids) {
        var memories = new int[length];
        foreach (int id in ids) memories[id] = 1;
        return memories;
    }

    static void Write(string path, object graph) {
        using (var file = File.Create(path)) new BinaryFormatter().Serialize(file, graph);
    }

    static int Main(string[] args) {
        if (args.Length == 2 && args[0] == "read") {
            GameData d;
            using (var file = File.OpenRead(args[1])) d = (GameData)new BinaryFormatter().Deserialize(file);
            Console.WriteLine("firstRun={0} muteSound={1} muteMusic={2} lastCompleteLevel={3} hints={4} memories={5}",
                d.firstRun, d.muteSound, d.muteMusic, d.lastCompleteLevel, d.hints, string.Join(",", d.memories));
            return 0;
        }
        if (args.Length != 2) {
            Console.Error.WriteLine("usage: MakeFixtures SAVE_FIXTURE_DIR NRBF_FIXTURE_DIR | read FILE");
            return 2;
        }
        string save = args[0], nrbf = args[1];
        Write(Path.Combine(save, "current.dat"), new GameData {
            muteMusic = true, lastCompleteLevel = 7, hints = 12, memories = Found(36, 0, 1, 2, 4, 20) });
        Write(Path.Combine(save, "earlier.dat"), new Shape("GameData", Game,
            "introShown", true, "rated", false, "promoShown", true, "adsRemoved", false,
            "firstRun", false, "muteSound", true, "muteMusic", false, "lastCompleteLevel", 3, "hints", -1,
            "memories", Found(36, 3, 5)));
        Write(Path.Combine(save, "other-library.dat"), new Shape("GameData", Legacy,
            "memories", Found(40, 35, 36, 39), "hints", 5000000, "lastCompleteLevel", 13,
            "muteMusic", true, "muteSound", true, "firstRun", false));
        var shared = Found(36, 33);
        Write(Path.Combine(save, "odd-ids.dat"), new Shape("GameData", Game,
            "build", "1.4.2", "note", typeof(string), "firstRun", false, "muteSound", false, "muteMusic", false,
            "lastCompleteLevel", 11, "hints", 0, "memories", shared, "backup", shared,
            "previous", new Shape("GameData", Game,
                "build", "1.4.1", "note", typeof(string), "firstRun", true, "muteSound", true, "muteMusic", true,
                "lastCompleteLevel", 1, "hints", 9, "memories", Found(36), "backup", typeof(int[]),
                "previous", typeof(Shape))));
        Write(Path.Combine(save, "not-gamedata.dat"), new Shape("Settings", Game,
            "firstRun", false, "muteSound", false, "muteMusic", false, "lastCompleteLevel", 2, "hints", 3,
            "memories", Found(36)));
        Write(Path.Combine(nrbf, "primitives.dat"), new Shape("Sample", Legacy,
            "flag", true, "u8", (byte)200, "i8", (sbyte)-5, "letter", '\u00e9', "i16", (short)-30000,
            "u16", (ushort)60000, "i32", -2000000000, "u32", 4000000000u, "i64", -9000000000000000000L,
            "u64", 18000000000000000000UL, "f32", 1.5f, "f64", -0.1, "text", "Gr\u00fc\u00dfe \u20ac",
            "bytes", new byte[] { 0, 127, 255 }, "reals", new double[] { 0.5, -2.25 },
            "letters", new char[] { 'a', '\u00e9', '\u20ac' }, "none", typeof(string)));
        return 0;
    }
}
