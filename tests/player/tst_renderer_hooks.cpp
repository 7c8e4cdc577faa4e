// The renderer hook interface: its slot order, and the weak symbols that a
// program exports so the player library binds to the program's copies.
#include "gl_frame_widget.h"
#include "renderer_parent.h"
#include "source_plan.h"

#include <QFile>
#include <QSet>
#include <QtTest>

#include <cxxabi.h>
#include <dlfcn.h>
#include <elf.h>
#include <link.h>

#include <cstdlib>
#include <cstring>
#include <typeinfo>

// A renderer of this program, as the screens write them: it overrides a few
// hooks and inherits the rest.
class ProbeRenderer : public ombra::player::GLFrameWidget {
    Q_OBJECT

public:
    using GLFrameWidget::GLFrameWidget;
    void hide_renderer_widget() override { ++hidden; }
    int hidden = 0;
};

namespace {

// A plain implementation of the interface alone.
class PlainHooks : public renderer_parent {
public:
    void show_charge_mode_widget() override { ++charge; }
    int charge = 0;
};

using Hook = void (renderer_parent::*)();
using IntHook = void (renderer_parent::*)(int);

// The table slot of a virtual member, from the Itanium C++ ABI's encoding of
// a pointer to a virtual member function (1 + offset into the table).
template <typename M>
int slotOf(M member)
{
    static_assert(sizeof(M) == 2 * sizeof(std::ptrdiff_t), "Itanium member pointer");
    std::ptrdiff_t words[2];
    std::memcpy(words, &member, sizeof words);
#if defined(__arm__) || defined(__aarch64__)
    // The ARM variant: the slot's offset as it is, and the virtual flag in
    // the low bit of the adjustment.
    if (!(words[1] & 1))
        return -1;
    return int(words[0] / std::ptrdiff_t(sizeof(void*)));
#else
    if (!(words[0] & 1))
        return -1;
    return int((words[0] - 1) / std::ptrdiff_t(sizeof(void*)));
#endif
}

QString demangle(const char* name)
{
    int status = 0;
    char* text = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    if (status != 0 || !text)
        return QString::fromLatin1(name);
    const QString result = QString::fromLatin1(text);
    std::free(text);
    return result;
}

struct DynamicSymbol {
    QString name;  // demangled
    QByteArray mangled;
    int binding = 0;
    bool defined = false;
    quint64 value = 0;
    quint64 size = 0;
};

// The dynamic symbol table of an ELF file on disk, of this machine's word
// size (32-bit on the board).
QList<DynamicSymbol> dynamicSymbols(const QString& path)
{
    QList<DynamicSymbol> symbols;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return symbols;
    const QByteArray data = file.readAll();
    if (data.size() < int(sizeof(ElfW(Ehdr))))
        return symbols;
    const auto* header = reinterpret_cast<const ElfW(Ehdr)*>(data.constData());
    const auto* sections = reinterpret_cast<const ElfW(Shdr)*>(data.constData() + header->e_shoff);
    for (int i = 0; i < header->e_shnum; ++i) {
        if (sections[i].sh_type != SHT_DYNSYM)
            continue;
        const ElfW(Shdr)& strings = sections[sections[i].sh_link];
        const auto* entries = reinterpret_cast<const ElfW(Sym)*>(data.constData() + sections[i].sh_offset);
        const size_t count = sections[i].sh_size / sizeof(ElfW(Sym));
        for (size_t k = 0; k < count; ++k) {
            const char* name = data.constData() + strings.sh_offset + entries[k].st_name;
            DynamicSymbol symbol;
            symbol.mangled = name;
            symbol.name = demangle(name);
            symbol.binding = ELF64_ST_BIND(entries[k].st_info);
            symbol.defined = entries[k].st_shndx != SHN_UNDEF;
            symbol.value = entries[k].st_value;
            symbol.size = entries[k].st_size;
            symbols << symbol;
        }
    }
    return symbols;
}

const QStringList& hookSignatures()
{
    static const QStringList hooks{
        "setFocus_widget_button(int)", "setPress_widget_button(int)", "setRelease_widget_button()",
        "gopro_mode1_clicked()",       "gopro_mode2_clicked()",       "gopro_mode3_clicked()",
        "gopro_mode4_clicked()",       "gopro_mode5_clicked()",       "gopro_mode6_clicked()",
        "ombra_mode1_clicked()",       "ombra_mode2_clicked()",       "ombra_mode3_clicked()",
        "ombra_mode4_clicked()",       "power_off1_clicked()",        "power_off2_clicked()",
        "power_off3_clicked()",        "hide_renderer_widget()",      "show_renderer_widget()",
        "scene_mode_preview()",        "show_gopro_mode_widget()",    "show_ombra_mode_widget()",
        "show_charge_mode_widget()",   "show_screen_lock_widget()",   "show_screen_unlock_widget()",
        "setFocus_ctrl_button(int)",   "setPress_ctrl_button(int)",   "setRelease_ctrl_button()",
        "setFocus_volume_button(int)", "setPress_volume_button(int)", "setRelease_volume_button()",
        "ctrl_play_clicked()",         "ctrl_volume_clicked()",       "ctrl_back_clicked()",
    };
    return hooks;
}

// Hooks the library's renderer class does not declare again.
const QSet<QString> kNotRedeclared{"scene_mode_preview()", "ombra_mode4_clicked()",
                                   "show_charge_mode_widget()"};

QString libraryPath()
{
    Dl_info info{};
    // Any function of the player library tells where it was loaded from.
    void* address = reinterpret_cast<void*>(&ombra::player::planSource);
    if (!dladdr(address, &info) || !info.dli_fname)
        return QString();
    return QString::fromLocal8Bit(info.dli_fname);
}

}  // namespace

class tst_renderer_hooks : public QObject {
    Q_OBJECT

private slots:
    void slotOrder_data();
    void slotOrder();
    void interfaceHasNoData();
    void unimplementedHooksDoNothing();
    void programExportsWeakHooks();
    void programExportsTheTableAndItsTypeInformation();
    void libraryCarriesWeakHooksToo();
    void symbolLookupFindsTheProgramsCopies();
};

void tst_renderer_hooks::slotOrder_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("expected");
    const QList<Hook> plain{
        &renderer_parent::setRelease_widget_button, &renderer_parent::gopro_mode1_clicked,
        &renderer_parent::gopro_mode2_clicked,      &renderer_parent::gopro_mode3_clicked,
        &renderer_parent::gopro_mode4_clicked,      &renderer_parent::gopro_mode5_clicked,
        &renderer_parent::gopro_mode6_clicked,      &renderer_parent::ombra_mode1_clicked,
        &renderer_parent::ombra_mode2_clicked,      &renderer_parent::ombra_mode3_clicked,
        &renderer_parent::ombra_mode4_clicked,      &renderer_parent::power_off1_clicked,
        &renderer_parent::power_off2_clicked,       &renderer_parent::power_off3_clicked,
        &renderer_parent::hide_renderer_widget,     &renderer_parent::show_renderer_widget,
        &renderer_parent::scene_mode_preview,       &renderer_parent::show_gopro_mode_widget,
        &renderer_parent::show_ombra_mode_widget,   &renderer_parent::show_charge_mode_widget,
        &renderer_parent::show_screen_lock_widget,  &renderer_parent::show_screen_unlock_widget,
    };
    QTest::newRow("setFocus_widget_button") << slotOf(&renderer_parent::setFocus_widget_button) << 0;
    QTest::newRow("setPress_widget_button") << slotOf(&renderer_parent::setPress_widget_button) << 1;
    for (int i = 0; i < plain.size(); ++i)
        QTest::newRow(qPrintable(hookSignatures().at(2 + i))) << slotOf(plain[i]) << 2 + i;
    QTest::newRow("setFocus_ctrl_button") << slotOf(&renderer_parent::setFocus_ctrl_button) << 24;
    QTest::newRow("setPress_ctrl_button") << slotOf(&renderer_parent::setPress_ctrl_button) << 25;
    QTest::newRow("setRelease_ctrl_button") << slotOf(&renderer_parent::setRelease_ctrl_button) << 26;
    QTest::newRow("setFocus_volume_button") << slotOf(&renderer_parent::setFocus_volume_button) << 27;
    QTest::newRow("setPress_volume_button") << slotOf(&renderer_parent::setPress_volume_button) << 28;
    QTest::newRow("setRelease_volume_button") << slotOf(&renderer_parent::setRelease_volume_button) << 29;
    QTest::newRow("ctrl_play_clicked") << slotOf(&renderer_parent::ctrl_play_clicked) << 30;
    QTest::newRow("ctrl_volume_clicked") << slotOf(&renderer_parent::ctrl_volume_clicked) << 31;
    QTest::newRow("ctrl_back_clicked") << slotOf(&renderer_parent::ctrl_back_clicked) << 32;
}

void tst_renderer_hooks::slotOrder()
{
    QFETCH(int, slot);
    QFETCH(int, expected);
    QCOMPARE(slot, expected);
}

void tst_renderer_hooks::interfaceHasNoData()
{
    // Only the pointer to the table: no data members.
    QCOMPARE(sizeof(renderer_parent), sizeof(void*));
    QVERIFY(!std::has_virtual_destructor<renderer_parent>::value);
    QVERIFY(std::is_polymorphic<renderer_parent>::value);
}

void tst_renderer_hooks::unimplementedHooksDoNothing()
{
    PlainHooks hooks;
    renderer_parent& table = hooks;
    for (int i = 0; i < 3; ++i) {
        table.setFocus_widget_button(i);
        table.setPress_ctrl_button(i);
    }
    table.hide_renderer_widget();
    table.ctrl_back_clicked();
    QCOMPARE(hooks.charge, 0);
    table.show_charge_mode_widget();
    QCOMPARE(hooks.charge, 1);
}

void tst_renderer_hooks::programExportsWeakHooks()
{
    const QList<DynamicSymbol> symbols = dynamicSymbols("/proc/self/exe");
    QVERIFY(!symbols.isEmpty());
    QHash<QString, DynamicSymbol> byName;
    for (const DynamicSymbol& symbol : symbols)
        byName.insert(symbol.name, symbol);

    for (const QString& hook : hookSignatures()) {
        const QString name = "renderer_parent::" + hook;
        QVERIFY2(byName.contains(name), qPrintable(name + " is not exported"));
        QVERIFY2(byName[name].defined, qPrintable(name));
        QCOMPARE(byName[name].binding, int(STB_WEAK));
        // The program carries the library class's bodies of the hooks its
        // renderers inherit; the one ProbeRenderer overrides is its own.
        if (kNotRedeclared.contains(hook) || hook == "hide_renderer_widget()")
            continue;
        const QString inherited = "ombra::player::GLFrameWidget::" + hook;
        QVERIFY2(byName.contains(inherited), qPrintable(inherited + " is not exported"));
        QVERIFY(byName[inherited].defined);
        QCOMPARE(byName[inherited].binding, int(STB_WEAK));
    }
}

void tst_renderer_hooks::programExportsTheTableAndItsTypeInformation()
{
    QHash<QString, DynamicSymbol> byName;
    for (const DynamicSymbol& symbol : dynamicSymbols("/proc/self/exe"))
        byName.insert(symbol.name, symbol);
    const QStringList names{"vtable for renderer_parent", "typeinfo for renderer_parent",
                            "typeinfo name for renderer_parent"};
    for (const QString& name : names) {
        QVERIFY2(byName.contains(name), qPrintable(name + " is not exported"));
        QVERIFY2(byName[name].defined, qPrintable(name));
        QCOMPARE(byName[name].binding, int(STB_WEAK));
    }
    // Offset to the top, type information, then the 33 hooks.
    QCOMPARE(byName["vtable for renderer_parent"].size, quint64((2 + 33) * sizeof(void*)));

    // The table found by name is the program's copy, and it is the
    // interface's: its own type information and the program's empty bodies,
    // in slot order.
    const auto* table = static_cast<void* const*>(
        dlsym(RTLD_DEFAULT, byName["vtable for renderer_parent"].mangled.constData()));
    QVERIFY(table);
    Dl_info info{};
    QVERIFY(dladdr(table, &info));
    QVERIFY2(!QString::fromLocal8Bit(info.dli_fname).contains("ombra_player"), info.dli_fname);
    QVERIFY(table[0] == nullptr);
    QVERIFY(table[1] == dlsym(RTLD_DEFAULT, byName["typeinfo for renderer_parent"].mangled.constData()));
    const QStringList& hooks = hookSignatures();
    QCOMPARE(hooks.size(), 33);
    for (int slot = 0; slot < hooks.size(); ++slot) {
        const QString name = "renderer_parent::" + hooks[slot];
        QVERIFY2(byName.contains(name), qPrintable(name));
        QVERIFY2(table[2 + slot] == dlsym(RTLD_DEFAULT, byName[name].mangled.constData()),
                 qPrintable(QString("slot %1 is not %2").arg(slot).arg(name)));
    }
    // The type information names the interface.
    const auto* type = static_cast<const std::type_info*>(table[1]);
    QCOMPARE(QByteArray(type->name()), QByteArray("15renderer_parent"));
    QVERIFY(*type == typeid(renderer_parent));
}

void tst_renderer_hooks::libraryCarriesWeakHooksToo()
{
    const QString path = libraryPath();
    QVERIFY2(path.contains("ombra_player"), qPrintable(path));
    QHash<QString, DynamicSymbol> byName;
    for (const DynamicSymbol& symbol : dynamicSymbols(path))
        byName.insert(symbol.name, symbol);
    for (const QString& hook : hookSignatures()) {
        const QString name =
            (kNotRedeclared.contains(hook) ? "renderer_parent::" : "ombra::player::GLFrameWidget::") + hook;
        QVERIFY2(byName.contains(name), qPrintable(name));
        QCOMPARE(byName[name].binding, int(STB_WEAK));
    }
    QVERIFY(byName.contains("typeinfo for renderer_parent"));
    QCOMPARE(byName["typeinfo for renderer_parent"].binding, int(STB_WEAK));
}

void tst_renderer_hooks::symbolLookupFindsTheProgramsCopies()
{
    // The dynamic linker resolves the library's references the way dlsym
    // looks up a default symbol: the program first.
    QHash<QString, DynamicSymbol> library;
    for (const DynamicSymbol& symbol : dynamicSymbols(libraryPath()))
        library.insert(symbol.name, symbol);
    const QStringList names{"ombra::player::GLFrameWidget::show_renderer_widget()",
                            "ombra::player::GLFrameWidget::ctrl_back_clicked()",
                            "renderer_parent::scene_mode_preview()", "typeinfo for renderer_parent"};
    for (const QString& name : names) {
        QVERIFY2(library.contains(name), qPrintable(name));
        void* resolved = dlsym(RTLD_DEFAULT, library[name].mangled.constData());
        QVERIFY2(resolved, qPrintable(name));
        Dl_info info{};
        QVERIFY(dladdr(resolved, &info));
        QVERIFY2(!QString::fromLocal8Bit(info.dli_fname).contains("ombra_player"),
                 qPrintable(name + " resolves into " + QString::fromLocal8Bit(info.dli_fname)));
    }
}

QTEST_GUILESS_MAIN(tst_renderer_hooks)
#include "tst_renderer_hooks.moc"
