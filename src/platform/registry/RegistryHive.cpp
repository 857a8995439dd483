#include "platform/registry/RegistryHive.h"

#include <QDir>
#include <QSettings>
#include <QStringList>

#include <algorithm>
#include <array>

namespace mirtovan {
namespace {

constexpr std::array<const char*, 7> RootNames = {
    "HKEY_CLASSES_ROOT",     "HKEY_CURRENT_USER",   "HKEY_LOCAL_MACHINE", "HKEY_USERS",
    "HKEY_PERFORMANCE_DATA", "HKEY_CURRENT_CONFIG", "HKEY_DYN_DATA",
};

const QString SubFolder = QStringLiteral("mirtovan");

// The folder named by MIRTOVAN_REGISTRY_DIR; empty when it is unset or empty.
QString OwnRegistryFolder() {
    return qEnvironmentVariable("MIRTOVAN_REGISTRY_DIR");
}

// The XDG base folders: absolute paths only, as the XDG rules ask.
QString UserConfigFolder() {
    const QString configured = qEnvironmentVariable("XDG_CONFIG_HOME");
    return QDir::isAbsolutePath(configured) ? configured : QDir::homePath() + QStringLiteral("/.config");
}

std::vector<QString> MachineConfigFolders() {
    QString configured = qEnvironmentVariable("XDG_CONFIG_DIRS");
    if (configured.isEmpty())
        configured = QStringLiteral("/etc/xdg");
    std::vector<QString> folders;
    for (const QString& folder : configured.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(folder))
            folders.push_back(folder + QLatin1Char('/') + SubFolder);
    return folders;
}

QString HiveFile(const QString& folder, TRootKey root) {
    return folder + QLatin1Char('/') + RegistryRootName(root) + QStringLiteral(".ini");
}

// Bytes kept one to one as the characters U+0000..U+00FF.
QString FromBytes(std::string_view bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string ToBytes(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// "\Software\Maker\Product\" becomes the QSettings group "Software/Maker/Product".
QString GroupOf(std::string_view keyPath) {
    return FromBytes(keyPath).split(QLatin1Char('\\'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
}

QString ValueKey(const QString& group, std::string_view name) {
    return group.isEmpty() ? FromBytes(name) : group + QLatin1Char('/') + FromBytes(name);
}

bool HasGroup(const QSettings& settings, const QString& group) {
    if (group.isEmpty())
        return true;
    // childKeys and childGroups need beginGroup, which a const hive cannot call: search the flat key list.
    const QString prefix = group + QLatin1Char('/');
    const QStringList keys = settings.allKeys();
    return std::any_of(keys.begin(), keys.end(), [&](const QString& key) { return key.startsWith(prefix); });
}

} // namespace

QString RegistryRootName(TRootKey root) {
    return QString::fromLatin1(RootNames.at(static_cast<std::size_t>(root)));
}

RegistryHive::RegistryHive(TRootKey root)
    : RegistryHive(root,
                   OwnRegistryFolder().isEmpty() ? UserConfigFolder() + QLatin1Char('/') + SubFolder
                                                 : OwnRegistryFolder(),
                   root == TRootKey::HKeyLocalMachine && OwnRegistryFolder().isEmpty()
                       ? MachineConfigFolders()
                       : std::vector<QString>{}) {}

RegistryHive::RegistryHive(TRootKey root, const QString& folder) : RegistryHive(root, folder, {}) {}

RegistryHive::RegistryHive(TRootKey root, const QString& folder, const std::vector<QString>& fallbackFolders)
    : User(std::make_unique<QSettings>(HiveFile(folder, root), QSettings::IniFormat)) {
    for (const QString& fallback : fallbackFolders)
        Fallbacks.push_back(std::make_unique<QSettings>(HiveFile(fallback, root), QSettings::IniFormat));
}

RegistryHive::~RegistryHive() = default;

QString RegistryHive::FileName() const {
    return User->fileName();
}

const QSettings* RegistryHive::HiveWithKey(const QString& group) const {
    if (HasGroup(*User, group))
        return User.get();
    for (const auto& fallback : Fallbacks)
        if (HasGroup(*fallback, group))
            return fallback.get();
    return nullptr;
}

bool RegistryHive::KeyExists(std::string_view keyPath) const {
    return HiveWithKey(GroupOf(keyPath)) != nullptr;
}

std::string RegistryHive::ReadValue(std::string_view keyPath, std::string_view name) const {
    const QString group = GroupOf(keyPath);
    const QSettings* hive = HiveWithKey(group);
    const QString key = ValueKey(group, name);
    if (!hive || !hive->contains(key))
        return {};
    const QVariant value = hive->value(key);
    if (value.typeId() != QMetaType::QString)
        throw RegistryError("Invalid data type for '" + std::string(name) + "' in " +
                            hive->fileName().toStdString() + ": the value is not text");
    return ToBytes(value.toString());
}

void RegistryHive::WriteValue(std::string_view keyPath, std::string_view name, std::string_view value) {
    // Saving rewrites the whole file, dropping every line it could not parse: leave a damaged hive as it is.
    if (User->status() == QSettings::FormatError)
        throw RegistryError("The registry file " + User->fileName().toStdString() +
                            " is damaged; it was left unchanged. Repair or remove it.");
    User->setValue(ValueKey(GroupOf(keyPath), name), FromBytes(value));
    User->sync();
    if (User->status() != QSettings::NoError)
        throw RegistryError("Failed to write '" + std::string(name) + "' to the registry file " +
                            User->fileName().toStdString());
}

} // namespace mirtovan
