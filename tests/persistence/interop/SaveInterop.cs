// SPDX-License-Identifier: MIT
// The .NET side of the save-file interop test: BinaryFormatter with the game's three
// record classes in an assembly named Shroomguard.
//   write DIR CASE [untyped]   writes gm.dat and ads.dat of a case
//   read DIR                   prints both records as canonical text
//   rewrite IN OUT             reads one file and writes it again
//   time FILE                  decodes the file's bytes from memory again and again and
//                              prints the median time of one decode ("median_ns N")
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[assembly: AssemblyVersion("1.0.0.0")]

[Serializable]
public class LevelInfo {
    public int starCount;
}

[Serializable]
public class GameData {
    public int isVersion = 1;
    public int maxLevel = 1;
    public int okLevel;
    public bool isRemoveAds;
    public int highestFinishedLevel = -1;
    public Dictionary<int, LevelInfo> dicLevelInfo = new Dictionary<int, LevelInfo>();
}

[Serializable]
public class AdsData {
    public Dictionary<string, int> dicAds = new Dictionary<string, int>();
}

public static class SaveInterop {
    static void Win(GameData data, int level, int stars) {
        LevelInfo info;
        if (data.dicLevelInfo.TryGetValue(level, out info)) {
            info.starCount = stars;
        } else {
            data.dicLevelInfo.Add(level, new LevelInfo { starCount = stars });
        }
    }

    // Keep in step with MakeCase in SaveInteropTool.cpp.
    static void MakeCase(string name, out GameData game, out AdsData ads) {
        game = new GameData();
        ads = new AdsData();
        switch (name) {
            case "empty":
                break;
            case "one":
                game.highestFinishedLevel = 0;
                Win(game, 0, 2);
                ads.dicAds.Add("first", 1);
                break;
            case "three":
                game.maxLevel = 7;
                game.okLevel = -5;
                game.isRemoveAds = true;
                game.highestFinishedLevel = 2;
                Win(game, 2, 1);
                Win(game, 0, 3);
                Win(game, 1, 2);
                Win(game, 2, 3);
                ads.dicAds.Add("first", 1);
                ads.dicAds.Add("shop", 1);
                ads.dicAds.Add("win", 0);
                break;
            case "forty":
                game.highestFinishedLevel = 39;
                for (int i = 0; i < 40; ++i) Win(game, i, i % 3 + 1);
                Win(game, 5, 3);
                ads.dicAds.Add("first", 2);
                ads.dicAds.Add("lost", 0);
                ads.dicAds.Add("win", 0);
                ads.dicAds.Add("shop", 2);
                ads.dicAds["shop"] = 0;  // an overwrite
                break;
            case "oldversion":
                game.isVersion = 0;
                game.highestFinishedLevel = 5;
                Win(game, 3, 1);
                Win(game, 4, 2);
                break;
            default:
                throw new ArgumentException("unknown case " + name);
        }
    }

    static BinaryFormatter Formatter(bool untyped) {
        var formatter = new BinaryFormatter();
        if (untyped) formatter.TypeFormat = FormatterTypeStyle.TypesWhenNeeded;
        return formatter;
    }

    static void Write(string path, object record, bool untyped) {
        using (var stream = File.Create(path)) Formatter(untyped).Serialize(stream, record);
    }

    static object Read(string path) {
        using (var stream = File.OpenRead(path)) return new BinaryFormatter().Deserialize(stream);
    }

    static string Describe(GameData game) {
        var text = new StringBuilder();
        text.AppendFormat("gm isVersion={0} maxLevel={1} okLevel={2} isRemoveAds={3} highestFinishedLevel={4} levels=[",
                          game.isVersion, game.maxLevel, game.okLevel, game.isRemoveAds ? "true" : "false", game.highestFinishedLevel);
        bool first = true;
        if (game.dicLevelInfo != null) {
            foreach (var pair in game.dicLevelInfo) {
                text.AppendFormat("{0}{1}:{2}", first ? "" : ",", pair.Key, pair.Value.starCount);
                first = false;
            }
        }
        return text.Append("]").ToString();
    }

    static string Describe(AdsData ads) {
        var text = new StringBuilder("ads counters=[");
        bool first = true;
        if (ads.dicAds != null) {
            foreach (var pair in ads.dicAds) {
                text.AppendFormat("{0}{1}:{2}", first ? "" : ",", pair.Key, pair.Value);
                first = false;
            }
        }
        return text.Append("]").ToString();
    }

    // The peer of the game's own decode benchmark: the same bytes, already in memory, read
    // by a fresh formatter each time as a loading game would; after a warm-up that lets
    // the JIT compile everything, the median of batches.
    static double MedianDecodeNanoseconds(byte[] bytes) {
        const int batches = 31;
        var stopwatch = new Stopwatch();
        int perBatch = 1;
        for (;;) {
            stopwatch.Restart();
            for (int i = 0; i < perBatch; ++i) new BinaryFormatter().Deserialize(new MemoryStream(bytes, false));
            if (stopwatch.Elapsed.TotalMilliseconds >= 20.0) break;
            perBatch *= 2;
        }
        var samples = new double[batches];
        for (int b = 0; b < batches; ++b) {
            stopwatch.Restart();
            for (int i = 0; i < perBatch; ++i) new BinaryFormatter().Deserialize(new MemoryStream(bytes, false));
            samples[b] = stopwatch.Elapsed.TotalMilliseconds * 1e6 / perBatch;
        }
        Array.Sort(samples);
        return samples[batches / 2];
    }

    public static int Main(string[] args) {
        try {
            if (args.Length >= 3 && args[0] == "write") {
                GameData game;
                AdsData ads;
                MakeCase(args[2], out game, out ads);
                bool untyped = args.Length > 3 && args[3] == "untyped";
                Write(Path.Combine(args[1], "gm.dat"), game, untyped);
                Write(Path.Combine(args[1], "ads.dat"), ads, untyped);
                return 0;
            }
            if (args.Length == 2 && args[0] == "read") {
                Console.WriteLine(Describe((GameData)Read(Path.Combine(args[1], "gm.dat"))));
                Console.WriteLine(Describe((AdsData)Read(Path.Combine(args[1], "ads.dat"))));
                return 0;
            }
            if (args.Length == 3 && args[0] == "rewrite") {
                Write(args[2], Read(args[1]), false);
                return 0;
            }
            if (args.Length == 2 && args[0] == "time") {
                Console.WriteLine("median_ns " + MedianDecodeNanoseconds(File.ReadAllBytes(args[1])).ToString("F0"));
                return 0;
            }
            Console.Error.WriteLine("usage: SaveInterop write DIR CASE [untyped] | read DIR | rewrite IN OUT | time FILE");
            return 2;
        } catch (Exception e) {
            Console.Error.WriteLine("error: " + e);
            return 1;
        }
    }
}
