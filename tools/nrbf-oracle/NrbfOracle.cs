// Reference oracle for the game's MS-NRBF writer and reader. Built as
// Korvane.exe (the library name the stored form carries) and run with Mono:
//
//   mono Korvane.exe golden <dir>              fixed histories -> <dir>/<name>.case
//   mono Korvane.exe saved <dir>               the game's own stored objects -> <dir>/<name>.case
//   mono Korvane.exe random <seed> <n> <dir>   random histories -> <dir>/random-<i>.case
//   mono Korvane.exe check <file>              one Base64 per line: read each, write it
//                                              again, print OK or DIFF per line
//   mono Korvane.exe bench <iterations>        timings of the benchmark workloads
//
// A .case file holds the history as a script (see HistoryScript in the C++
// tests) and, on its last line, "= " and the Base64 of the stream's whole
// buffer. The record classes mirror the game's saved records.
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Reflection;
using System.Runtime.CompilerServices;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

public enum ePrefabs { None = 0, Tower1 = 1302, Tower2 = 1303, Tower3 = 1331, Hero0 = 1500, Hero1 = 1501, Hero7 = 1507 }

[Serializable] public class HeroData {
    public ePrefabs _myKind; public bool _bOwned; public int _myLv; public int[] _skillLv = new int[3];
    public int _myDeckNum; public int _levelUpCost; public int _enhanceLv; public int _enhanceNeedNum;
}
[Serializable] public class TowerData {
    public bool _bOwned; public ePrefabs _myKind; public int _myLv; public int _starGrade; public int _upgradeCost;
    public int _obtainNum; public int _myDeckNum; public int _enhanceLv; public int _reinforce1Lv; public int _reinforce2Lv;
    public int _enhanceNeedNum; public int _accumulatedStone;
}
[Serializable] public class GateData { public int lv; public int enhanceLv; public int enhanceNeedNum; }
[Serializable] public class MinionData { public int lv; public int enhanceLv; public int enhanceNeedNum; }
[Serializable] public class WaveData {
    public int idx; public int groupMaxCount; public float groupAccumNum; public int groupPtrnType; public int monSpwanType;
    public int monLevel; public int oldReturnStone; public int _myBestWaveIdx = 1; public bool _bWaveSkip;
}
[Serializable] public class AutoBalanceData { public int playCount; public int winCount; public int lossCount; public float monAvgLevel; public int adsCount; }
[Serializable] public class StageData { public int _idx; public bool _clear; public bool _rewarded; }
[Serializable] public struct sItemOption { public int _abilIdx; public int _suffixIdx; public int _etcIdx; public float _value; }
[Serializable] public class Item {
    public int _iNo; public int _rating; public bool _unknown; public int _idx; public int _slotIdx; public int _open;
    public bool _newIcon; public int _upgradeCnt; public List<sItemOption> _optionList = new List<sItemOption>();
}
[Serializable] public class Bldg {
    public int _bldgNo; public string _bldgIndexName; public int _slotNo = -1; public int _needTime = 60; public int _needGold = 99999;
    public int _needWood = 1999; public int _needJewel = 1999; public int _startTime; public int _endTime; public int _upgradeCnt;
}
[Serializable] public class InterstitialData {
    public string _authTime; public bool _bOnOff; public int _welcomeLobbyCnt; public int _waveStreamClearCnt;
    public int _waveMultipleClearCnt; public int _returnCnt; public int _adsTimeCnt;
}

// Script text of values and the operation logs of nested lists.
static class Script {
    static readonly ConditionalWeakTable<object, List<string>> logs = new ConditionalWeakTable<object, List<string>>();

    public static List<string> Log(object list) { return logs.GetOrCreateValue(list); }

    public static string Hex(string s) {
        var sb = new StringBuilder("$");
        foreach (byte b in Encoding.UTF8.GetBytes(s)) sb.Append(b.ToString("x2"));
        return sb.ToString();
    }

    public static string V(object o) {
        if (o == null) return "null";
        if (o is int) return ((int)o).ToString();
        if (o is bool) return (bool)o ? "T" : "F";
        if (o is float) return "f" + BitConverter.ToInt32(BitConverter.GetBytes((float)o), 0).ToString("x8");
        if (o is string) return Hex((string)o);
        if (o is ePrefabs) return ((int)(ePrefabs)o).ToString();
        if (o is int[]) return "<" + string.Join(",", Array.ConvertAll((int[])o, x => x.ToString())) + ">";
        if (o is List<sItemOption>) return "[ " + string.Join(" ; ", Log(o)) + " ]";
        var parts = new List<string>();
        foreach (var f in o.GetType().GetFields(BindingFlags.Public | BindingFlags.Instance)) parts.Add(V(f.GetValue(o)));
        return "{ " + string.Join(" ", parts) + " }";
    }
}

// A list and the script of what was done to it.
class ListHistory<T> {
    public readonly List<T> List = new List<T>();
    readonly List<string> log;
    public ListHistory(List<string> log) { this.log = log; }
    public void Add(T v) { List.Add(v); log.Add("add " + Script.V(v)); }
    public void Insert(int i, T v) { List.Insert(i, v); log.Add("insert " + i + " " + Script.V(v)); }
    public void RemoveAt(int i) { List.RemoveAt(i); log.Add("removeat " + i); }
    public void Remove(T v) { List.Remove(v); log.Add("remove " + Script.V(v)); }
    public void Set(int i, T v) { List[i] = v; log.Add("set " + i + " " + Script.V(v)); }
    public void Clear() { List.Clear(); log.Add("clear"); }
    public void Capacity(int n) { List.Capacity = n; log.Add("capacity " + n); }
}

class DictHistory<K, V> {
    public readonly Dictionary<K, V> Dict = new Dictionary<K, V>();
    readonly List<string> log;
    public DictHistory(List<string> log) { this.log = log; }
    public void Add(K k, V v) { Dict.Add(k, v); log.Add("add " + Script.V(k) + " " + Script.V(v)); }
    public void Set(K k, V v) { Dict[k] = v; log.Add("set " + Script.V(k) + " " + Script.V(v)); }
    public void Remove(K k) { Dict.Remove(k); log.Add("remove " + Script.V(k)); }
    public void Clear() { Dict.Clear(); log.Add("clear"); }
}

// A named history: its script lines and root object.
class Case {
    public string Name; public List<string> Lines = new List<string>(); public object Root;
}

static class Oracle {
    static BinaryFormatter Formatter() { return new BinaryFormatter(); }

    // The game's lists hold the element type's default in slots freed by a
    // removal or a clear, for every element type; the runtime's list keeps old
    // plain values there. Clearing them before writing gives the game's bytes.
    static void ClearFreedSlots(object o, HashSet<object> seen) {
        if (o == null) return;
        var t = o.GetType();
        if (t.IsPrimitive || t.IsEnum || o is string) return;
        if (!t.IsValueType && !seen.Add(o)) return;
        if (t.IsGenericType && t.GetGenericTypeDefinition() == typeof(List<>)) {
            var items = (Array)t.GetField("_items", BindingFlags.NonPublic | BindingFlags.Instance).GetValue(o);
            int count = ((System.Collections.ICollection)o).Count;
            Array.Clear(items, count, items.Length - count);
        }
        if (o is System.Collections.IDictionary) {
            foreach (System.Collections.DictionaryEntry e in (System.Collections.IDictionary)o) {
                ClearFreedSlots(e.Key, seen);
                ClearFreedSlots(e.Value, seen);
            }
            return;
        }
        if (o is System.Collections.IEnumerable) {
            foreach (var e in (System.Collections.IEnumerable)o) ClearFreedSlots(e, seen);
            return;
        }
        foreach (var f in t.GetFields(BindingFlags.Public | BindingFlags.NonPublic | BindingFlags.Instance))
            ClearFreedSlots(f.GetValue(o), seen);
    }

    class SameObject : IEqualityComparer<object> {
        public new bool Equals(object a, object b) { return ReferenceEquals(a, b); }
        public int GetHashCode(object o) { return RuntimeHelpers.GetHashCode(o); }
    }

    public static byte[] WholeBuffer(object root) {
        ClearFreedSlots(root, new HashSet<object>(new SameObject()));
        var ms = new MemoryStream();
        Formatter().Serialize(ms, root);
        var whole = new byte[ms.Capacity];
        Array.Copy(ms.GetBuffer(), whole, ms.Capacity);
        return whole;
    }

    static void WriteCase(string dir, Case c) {
        var text = new StringBuilder();
        foreach (var line in c.Lines) text.Append(line).Append('\n');
        text.Append("= ").Append(Convert.ToBase64String(WholeBuffer(c.Root))).Append('\n');
        File.WriteAllText(Path.Combine(dir, c.Name + ".case"), text.ToString());
    }

    static Case NewCase(string name, string decl) {
        var c = new Case { Name = name };
        c.Lines.Add(decl);
        return c;
    }

    static ListHistory<T> ListCase<T>(List<Case> cases, string name, string elem) {
        var c = NewCase(name, "list " + elem);
        var h = new ListHistory<T>(c.Lines);
        c.Root = h.List;
        cases.Add(c);
        return h;
    }

    static DictHistory<K, V> DictCase<K, V>(List<Case> cases, string name, string key, string value) {
        var c = NewCase(name, "dict " + key + " " + value);
        var h = new DictHistory<K, V>(c.Lines);
        c.Root = h.Dict;
        cases.Add(c);
        return h;
    }

    static void RecordCase(List<Case> cases, string name, object record) {
        var c = NewCase(name, "record " + record.GetType().Name);
        c.Lines.Add("value " + Script.V(record));
        c.Root = record;
        cases.Add(c);
    }

    static string Str(string s) { return new string(s.ToCharArray()); }

    static HeroData Hero(ePrefabs kind, int lv) {
        var h = new HeroData { _myKind = kind, _bOwned = lv > 1, _myLv = lv, _levelUpCost = 100 * lv, _enhanceNeedNum = 1 };
        h._skillLv[0] = 1; h._skillLv[1] = 1;
        return h;
    }

    static TowerData Tower(ePrefabs kind, int lv) {
        return new TowerData { _myKind = kind, _myLv = lv, _starGrade = 1 + lv % 3, _upgradeCost = 50 * lv, _enhanceNeedNum = 1 };
    }

    static Item NewItem(int no, int options) {
        var item = new Item { _iNo = no, _rating = 1 + no % 4, _slotIdx = no % 20, _newIcon = true };
        for (int i = 0; i < options; i++) {
            var o = new sItemOption { _abilIdx = i + 1, _suffixIdx = 2 * i, _etcIdx = -i, _value = 0.5f + i };
            item._optionList.Add(o);
            Script.Log(item._optionList).Add("add " + Script.V(o));
        }
        return item;
    }

    static List<Case> Golden() {
        var cases = new List<Case>();
        RecordCase(cases, "gate", new GateData { lv = 3, enhanceLv = 1, enhanceNeedNum = 2 });
        RecordCase(cases, "minion", new MinionData { lv = 12, enhanceLv = 0, enhanceNeedNum = 1 });
        RecordCase(cases, "wave", new WaveData { idx = 7, groupMaxCount = 3, groupAccumNum = 3.25f, groupPtrnType = 2, monSpwanType = 9, monLevel = 14, _myBestWaveIdx = 9 });
        RecordCase(cases, "autobalance", new AutoBalanceData { playCount = 10, winCount = 7, lossCount = 3, monAvgLevel = -1.5f, adsCount = 2 });
        RecordCase(cases, "interstitial", new InterstitialData { _authTime = Str("2026-12-27 13:00:00"), _bOnOff = true, _returnCnt = 4 });
        RecordCase(cases, "interstitial-null", new InterstitialData());
        // Messages of exactly 256, 257, 512 and 513 bytes: the stored buffer's capacity steps.
        foreach (int size in new[] { 256, 257, 512, 513 }) {
            for (int n = 0; n < 600; n++) {
                var record = new InterstitialData { _authTime = new string('t', n), _bOnOff = true };
                var ms = new MemoryStream();
                Formatter().Serialize(ms, record);
                if (ms.Length != size) continue;
                RecordCase(cases, "interstitial-" + size + "-bytes", record);
                break;
            }
        }

        var ints = ListCase<int>(cases, "list-int", "int");
        for (int i = 0; i < 6; i++) ints.Add(i * 7 - 3);
        ints.RemoveAt(2); ints.Remove(18); ints.Insert(0, 99); ints.Set(1, -5);
        ListCase<int>(cases, "list-int-empty", "int");
        var cleared = ListCase<int>(cases, "list-int-cleared", "int");
        cleared.Add(1); cleared.Add(2); cleared.Clear();
        var big = ListCase<int>(cases, "list-int-300", "int");
        for (int i = 0; i < 300; i++) big.Add(i);

        var kinds = ListCase<ePrefabs>(cases, "list-prefabs", "ePrefabs");
        kinds.Add(ePrefabs.Hero0); kinds.Add(ePrefabs.Tower2); kinds.Add(ePrefabs.Hero7); kinds.Add(ePrefabs.Hero1);
        kinds.Add(ePrefabs.Tower1); kinds.Remove(ePrefabs.Tower2);

        var stages = ListCase<StageData>(cases, "list-stage-150", "StageData");
        for (int i = 1; i <= 150; i++) stages.Add(new StageData { _idx = i, _clear = i < 40, _rewarded = i < 30 });
        var stagesRemoved = ListCase<StageData>(cases, "list-stage-removed", "StageData");
        for (int i = 1; i <= 9; i++) stagesRemoved.Add(new StageData { _idx = i });
        stagesRemoved.RemoveAt(8); stagesRemoved.RemoveAt(0); stagesRemoved.Insert(3, new StageData { _idx = 42, _clear = true });
        var runs = ListCase<StageData>(cases, "list-stage-nullruns", "StageData");
        runs.Add(new StageData { _idx = 1 }); runs.Capacity(256);
        var runs2 = ListCase<StageData>(cases, "list-stage-nullrun-255", "StageData");
        runs2.Add(new StageData { _idx = 1 }); runs2.Capacity(256); runs2.Add(new StageData { _idx = 2 });
        var runs3 = ListCase<StageData>(cases, "list-stage-nullrun-256", "StageData");
        runs3.Add(new StageData { _idx = 1 }); runs3.Add(new StageData { _idx = 2 }); runs3.Capacity(258);
        var one = ListCase<StageData>(cases, "list-stage-onenull", "StageData");
        for (int i = 0; i < 3; i++) one.Add(new StageData { _idx = i });

        var items = ListCase<Item>(cases, "list-item", "Item");
        items.Add(NewItem(10001, 2)); items.Add(NewItem(50001, 0)); items.Add(NewItem(3, 0)); items.Add(NewItem(20004, 5));
        items.RemoveAt(2);
        ListCase<Item>(cases, "list-item-empty", "Item");

        var hd = DictCase<ePrefabs, HeroData>(cases, "dict-hero-8", "ePrefabs", "HeroData");
        for (int i = 0; i < 8; i++) hd.Add((ePrefabs)(1500 + i), Hero((ePrefabs)(1500 + i), 1 + i));
        var td = DictCase<ePrefabs, TowerData>(cases, "dict-tower", "ePrefabs", "TowerData");
        td.Add(ePrefabs.Tower1, Tower(ePrefabs.Tower1, 1)); td.Add(ePrefabs.Tower3, Tower(ePrefabs.Tower3, 4));
        td.Set(ePrefabs.Tower1, Tower(ePrefabs.Tower1, 2));
        var ii = DictCase<int, int>(cases, "dict-int-int-history", "int", "int");
        for (int i = 0; i < 5; i++) ii.Add(i, i * i);
        ii.Remove(1); ii.Remove(3); ii.Add(10, 1); ii.Add(11, 2); ii.Add(12, 3); ii.Set(0, 5);
        DictCase<int, int>(cases, "dict-int-int-empty", "int", "int");
        var iic = DictCase<int, int>(cases, "dict-int-int-cleared", "int", "int");
        iic.Add(1, 1); iic.Clear();
        var si = DictCase<string, int>(cases, "dict-string-int", "string", "int");
        si.Add(Str("Bldg_Castle"), 3); si.Add(Str("성벽"), 1); si.Add(Str(""), 0); si.Remove(Str("Bldg_Castle")); si.Add(Str("x"), 9);
        var ib = DictCase<int, Bldg>(cases, "dict-int-bldg", "int", "Bldg");
        ib.Add(1, new Bldg { _bldgNo = 1, _bldgIndexName = Str("Bldg_Farm"), _slotNo = 2, _endTime = -1, _upgradeCnt = 3 });
        ib.Add(2, new Bldg { _bldgNo = 2 });
        ib.Add(3, new Bldg { _bldgNo = 3, _bldgIndexName = Str("") });
        ib.Add(4, new Bldg { _bldgNo = 4, _bldgIndexName = Str("") });
        var it = DictCase<int, Item>(cases, "dict-int-item", "int", "Item");
        it.Add(0, NewItem(10002, 1)); it.Add(5, NewItem(10003, 0)); it.Add(7, NewItem(30001, 4)); it.Remove(5);
        it.Add(9, NewItem(30002, 3));
        return cases;
    }

    // Objects as the game builds and stores them, for the game's own record classes: new hero
    // and tower records (costs from the test tables: 1000 and 300), the 150 stages, decks with
    // empty slots, items with options, town buildings, and maps after remove-and-add.
    static HeroData NewHero(int kind, int cost) {
        var h = new HeroData { _myKind = (ePrefabs)kind, _myLv = 1, _levelUpCost = cost, _enhanceNeedNum = 1 };
        h._skillLv[0] = 1; h._skillLv[1] = 1;
        return h;
    }

    // Tower kinds 1302 ... 1331 come in pairs per tier, tiers 1 to 3 per colour.
    static TowerData NewTower(int kind, int cost) {
        return new TowerData { _myKind = (ePrefabs)kind, _myLv = 1, _starGrade = (kind - 1302) / 2 % 3 + 1, _upgradeCost = cost, _enhanceNeedNum = 1 };
    }

    static Item GameItem(int no, int rating, int slot, params sItemOption[] options) {
        var item = new Item { _iNo = no, _rating = rating, _slotIdx = slot, _newIcon = true };
        foreach (var o in options) { item._optionList.Add(o); Script.Log(item._optionList).Add("add " + Script.V(o)); }
        return item;
    }

    static sItemOption Option(int abil, int suffix, int etc, float value) {
        return new sItemOption { _abilIdx = abil, _suffixIdx = suffix, _etcIdx = etc, _value = value };
    }

    static List<Case> Saved() {
        var cases = new List<Case>();
        RecordCase(cases, "gate", new GateData { lv = 1, enhanceNeedNum = 1 });
        RecordCase(cases, "minion", new MinionData { lv = 4, enhanceLv = 2, enhanceNeedNum = 3 });
        RecordCase(cases, "wave", new WaveData { idx = 1, groupMaxCount = 3, groupAccumNum = 3.4f, groupPtrnType = 2, monSpwanType = 5, monLevel = 12, _myBestWaveIdx = 17 });
        RecordCase(cases, "autobalance", new AutoBalanceData { playCount = 12, winCount = 9, lossCount = 3, monAvgLevel = 1.75f, adsCount = 1 });
        RecordCase(cases, "interstitial-new", new InterstitialData());
        RecordCase(cases, "interstitial", new InterstitialData { _authTime = Str("2026-12-27 14:00:00"), _bOnOff = true, _welcomeLobbyCnt = 2, _waveStreamClearCnt = 1, _returnCnt = 3, _adsTimeCnt = 40 });

        var heroes = DictCase<ePrefabs, HeroData>(cases, "heroes-new", "ePrefabs", "HeroData");
        for (int k = 1500; k <= 1507; k++) heroes.Add((ePrefabs)k, NewHero(k, 1000));
        heroes.Dict[(ePrefabs)1500]._bOwned = true;
        var towers = DictCase<ePrefabs, TowerData>(cases, "towers-new", "ePrefabs", "TowerData");
        for (int k = 1302; k <= 1331; k++) towers.Add((ePrefabs)k, NewTower(k, 300));

        var heroDeck = ListCase<ePrefabs>(cases, "hero-deck", "ePrefabs");
        heroDeck.Add((ePrefabs)1500); heroDeck.Add((ePrefabs)1504);
        var towerDeck = ListCase<ePrefabs>(cases, "tower-deck", "ePrefabs");
        foreach (int k in new[] { 1302, -1, -1, 1309, -1, -1 }) towerDeck.Add((ePrefabs)k);
        var talents = ListCase<int>(cases, "ints", "int");
        talents.Add(3); talents.Add(8); talents.Add(15);

        var stages = ListCase<StageData>(cases, "stages-150", "StageData");
        for (int i = 1; i <= 150; i++) stages.Add(new StageData { _idx = i, _clear = i <= 12, _rewarded = i <= 10 });

        var items = ListCase<Item>(cases, "items", "Item");
        var sword = GameItem(10005, 2, 0, Option(7, 0, 2, 12.5f), Option(15, 3, 0, 0.75f));
        sword._upgradeCnt = 3;
        items.Add(sword);
        var gem = GameItem(50012, 4, 21);
        gem._unknown = true;
        items.Add(gem);
        items.Add(GameItem(3, 1, 1));

        var equipped = DictCase<int, Item>(cases, "item-equip", "int", "Item");
        equipped.Add(0, GameItem(20003, 3, 0, Option(2, 1, 0, 4f)));
        equipped.Add(1, GameItem(30002, 1, 1));
        equipped.Remove(0);
        equipped.Add(2, GameItem(10010, 4, 2, Option(9, 0, 1, 0.1f)));

        var bldgs = DictCase<int, Bldg>(cases, "bldg", "int", "Bldg");
        bldgs.Add(101, new Bldg { _bldgNo = 101, _bldgIndexName = Str("bldg_castle_01"), _slotNo = 0, _needTime = 120, _needGold = 500, _needWood = 20, _needJewel = 0, _startTime = 1798380000, _endTime = -1, _upgradeCnt = 2 });
        bldgs.Add(205, new Bldg { _bldgNo = 205 });

        var skins = DictCase<int, int>(cases, "int-int", "int", "int");
        skins.Add(1, 1); skins.Add(2, 0); skins.Add(3, 1); skins.Remove(2); skins.Add(4, 1);

        var levels = DictCase<string, int>(cases, "upgrade-levels", "string", "int");
        levels.Add(Str("bldg_lab_01"), 10); levels.Add(Str("bldg_forge_01"), 3); levels.Add(Str("bldg_manatree_01"), 0);
        return cases;
    }

    // Random histories of every stored type.
    class Gen {
        readonly Random r;
        public Gen(int seed) { r = new Random(seed); }
        public int Small() { return r.Next(-3, 40); }
        public int Any() { return r.Next(4) == 0 ? r.Next(int.MinValue, int.MaxValue) : r.Next(-1000, 100000); }
        public bool Bool() { return r.Next(2) == 0; }
        public float Float() { return (float)(r.NextDouble() * 2000 - 1000); }
        public ePrefabs Kind() { return (ePrefabs)(1500 + r.Next(8)); }
        public string Text(bool nullable) {
            if (nullable && r.Next(5) == 0) return null;
            const string pool = "abcXYZ_0129 가나다라성벽€";
            var chars = new char[r.Next(0, 12)];
            for (int i = 0; i < chars.Length; i++) chars[i] = pool[r.Next(pool.Length)];
            return new string(chars);
        }
        public HeroData Hero() {
            var h = new HeroData { _myKind = Kind(), _bOwned = Bool(), _myLv = Any(), _myDeckNum = Small(), _levelUpCost = Any(), _enhanceLv = Small(), _enhanceNeedNum = Small() };
            h._skillLv = new[] { Small(), Small(), Small() };
            return h;
        }
        public TowerData Tower() {
            return new TowerData { _bOwned = Bool(), _myKind = (ePrefabs)(1302 + r.Next(30)), _myLv = Any(), _starGrade = Small(), _upgradeCost = Any(), _obtainNum = Small(), _myDeckNum = Small(), _enhanceLv = Small(), _reinforce1Lv = Small(), _reinforce2Lv = Small(), _enhanceNeedNum = Small(), _accumulatedStone = Any() };
        }
        public StageData Stage() { return new StageData { _idx = Small(), _clear = Bool(), _rewarded = Bool() }; }
        public Bldg Building() {
            return new Bldg { _bldgNo = Small(), _bldgIndexName = Text(true), _slotNo = Small(), _needTime = Any(), _needGold = Any(), _needWood = Any(), _needJewel = Any(), _startTime = Any(), _endTime = Any(), _upgradeCnt = Small() };
        }
        public Item Item() {
            var item = new Item { _iNo = Any(), _rating = Small(), _unknown = Bool(), _idx = Small(), _slotIdx = Small(), _open = Small(), _newIcon = Bool(), _upgradeCnt = Small() };
            var log = Script.Log(item._optionList);
            int ops = r.Next(0, 8);
            for (int i = 0; i < ops; i++) {
                var list = item._optionList;
                if (list.Count > 0 && r.Next(4) == 0) { int at = r.Next(list.Count); list.RemoveAt(at); log.Add("removeat " + at); }
                else { var o = new sItemOption { _abilIdx = Small(), _suffixIdx = Small(), _etcIdx = Small(), _value = Float() }; list.Add(o); log.Add("add " + Script.V(o)); }
            }
            return item;
        }
        public int Next(int n) { return r.Next(n); }

        public void ListOps<T>(ListHistory<T> h, Func<T> make, bool byValue) {
            int ops = r.Next(0, 40);
            for (int i = 0; i < ops; i++) {
                int n = h.List.Count, op = r.Next(10);
                if (op < 5 || n == 0) h.Add(make());
                else if (op == 5) h.Insert(r.Next(n + 1), make());
                else if (op == 6) h.RemoveAt(r.Next(n));
                else if (op == 7 && byValue) h.Remove(h.List[r.Next(n)]);
                else if (op == 7) h.Set(r.Next(n), make());
                else if (op == 8 && r.Next(4) == 0) h.Clear();
                else if (op == 8) h.Capacity(n + r.Next(0, 6));
                else h.Set(r.Next(n), make());
            }
        }

        public void DictOps<K, V>(DictHistory<K, V> h, Func<K> key, Func<V> make) {
            int ops = r.Next(0, 30);
            for (int i = 0; i < ops; i++) {
                int op = r.Next(10);
                K k = key();
                if (op < 5) { if (!h.Dict.ContainsKey(k)) h.Add(k, make()); else h.Set(k, make()); }
                else if (op < 7) h.Set(k, make());
                else if (op < 9) h.Remove(k);
                else if (r.Next(3) == 0) h.Clear();
            }
        }
    }

    static List<Case> Random(int seed, int count) {
        var g = new Gen(seed);
        var cases = new List<Case>();
        for (int i = 0; i < count; i++) {
            string name = "random-" + i;
            switch (g.Next(15)) {
            case 0: g.ListOps(ListCase<int>(cases, name, "int"), () => g.Small(), true); break;
            case 1: g.ListOps(ListCase<ePrefabs>(cases, name, "ePrefabs"), () => g.Kind(), true); break;
            case 2: g.ListOps(ListCase<Item>(cases, name, "Item"), () => g.Item(), false); break;
            case 3: g.ListOps(ListCase<StageData>(cases, name, "StageData"), () => g.Stage(), false); break;
            case 4: g.DictOps(DictCase<int, Bldg>(cases, name, "int", "Bldg"), () => g.Small(), () => g.Building()); break;
            case 5: g.DictOps(DictCase<int, Item>(cases, name, "int", "Item"), () => g.Small(), () => g.Item()); break;
            case 6: g.DictOps(DictCase<int, int>(cases, name, "int", "int"), () => g.Small(), () => g.Any()); break;
            case 7: g.DictOps(DictCase<ePrefabs, HeroData>(cases, name, "ePrefabs", "HeroData"), () => g.Kind(), () => g.Hero()); break;
            case 8: g.DictOps(DictCase<ePrefabs, TowerData>(cases, name, "ePrefabs", "TowerData"), () => (ePrefabs)(1302 + g.Next(30)), () => g.Tower()); break;
            case 9: g.DictOps(DictCase<string, int>(cases, name, "string", "int"), () => g.Text(false), () => g.Any()); break;
            case 10: RecordCase(cases, name, new WaveData { idx = g.Any(), groupMaxCount = g.Small(), groupAccumNum = g.Float(), groupPtrnType = g.Small(), monSpwanType = g.Small(), monLevel = g.Any(), oldReturnStone = g.Any(), _myBestWaveIdx = g.Small(), _bWaveSkip = g.Bool() }); break;
            case 11: RecordCase(cases, name, new AutoBalanceData { playCount = g.Any(), winCount = g.Any(), lossCount = g.Any(), monAvgLevel = g.Float(), adsCount = g.Small() }); break;
            case 12: RecordCase(cases, name, new GateData { lv = g.Any(), enhanceLv = g.Small(), enhanceNeedNum = g.Small() }); break;
            case 13: RecordCase(cases, name, new MinionData { lv = g.Any(), enhanceLv = g.Small(), enhanceNeedNum = g.Small() }); break;
            default: RecordCase(cases, name, new InterstitialData { _authTime = g.Text(true), _bOnOff = g.Bool(), _welcomeLobbyCnt = g.Small(), _waveStreamClearCnt = g.Small(), _waveMultipleClearCnt = g.Small(), _returnCnt = g.Small(), _adsTimeCnt = g.Any() }); break;
            }
        }
        return cases;
    }

    // Reads each Base64 stream, writes the object again and compares.
    static int Check(string file) {
        int bad = 0;
        foreach (var line in File.ReadAllLines(file)) {
            if (line.Length == 0) continue;
            try {
                var bytes = Convert.FromBase64String(line);
                var obj = Formatter().Deserialize(new MemoryStream(bytes));
                var again = Convert.ToBase64String(WholeBuffer(obj));
                if (again == line) Console.WriteLine("OK");
                else { Console.WriteLine("DIFF " + again); bad++; }
            } catch (Exception e) {
                Console.WriteLine("ERROR " + e.GetType().Name + ": " + e.Message.Replace('\n', ' '));
                bad++;
            }
        }
        return bad == 0 ? 0 : 1;
    }

    static void Time(string name, int iterations, Action work) {
        work();
        var watch = Stopwatch.StartNew();
        for (int i = 0; i < iterations; i++) work();
        watch.Stop();
        Console.WriteLine("{0} {1:F0} ns", name, watch.Elapsed.TotalMilliseconds * 1e6 / iterations);
    }

    // The same work as bench/nrbf.cpp: encode (serialize + Base64 of the
    // whole buffer) and decode (Base64 + deserialize).
    static void Bench(int iterations) {
        var stages = new List<StageData>();
        for (int i = 1; i <= 150; i++) stages.Add(new StageData { _idx = i, _clear = i < 40, _rewarded = i < 30 });
        var heroes = new Dictionary<ePrefabs, HeroData>();
        for (int i = 0; i < 8; i++) heroes.Add((ePrefabs)(1500 + i), Hero((ePrefabs)(1500 + i), 1 + i));
        string stageText = Convert.ToBase64String(WholeBuffer(stages));
        string heroText = Convert.ToBase64String(WholeBuffer(heroes));
        Time("encode_stage_list_150", iterations, () => Convert.ToBase64String(WholeBuffer(stages)));
        Time("decode_stage_list_150", iterations, () => Formatter().Deserialize(new MemoryStream(Convert.FromBase64String(stageText))));
        Time("encode_hero_dictionary_8", iterations, () => Convert.ToBase64String(WholeBuffer(heroes)));
        Time("decode_hero_dictionary_8", iterations, () => Formatter().Deserialize(new MemoryStream(Convert.FromBase64String(heroText))));
    }

    public static int Main(string[] args) {
        if (args.Length >= 2 && args[0] == "golden") {
            Directory.CreateDirectory(args[1]);
            foreach (var c in Golden()) WriteCase(args[1], c);
            return 0;
        }
        if (args.Length >= 2 && args[0] == "saved") {
            Directory.CreateDirectory(args[1]);
            foreach (var c in Saved()) WriteCase(args[1], c);
            return 0;
        }
        if (args.Length >= 4 && args[0] == "random") {
            Directory.CreateDirectory(args[3]);
            foreach (var c in Random(int.Parse(args[1]), int.Parse(args[2]))) WriteCase(args[3], c);
            return 0;
        }
        if (args.Length >= 2 && args[0] == "check") return Check(args[1]);
        if (args.Length >= 2 && args[0] == "bench") { Bench(int.Parse(args[1])); return 0; }
        Console.Error.WriteLine("usage: golden <dir> | saved <dir> | random <seed> <n> <dir> | check <file> | bench <iterations>");
        return 2;
    }
}
