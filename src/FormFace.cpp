// SPDX-License-Identifier: MIT
#include "FormFace.h"

#include <QFont>
#include <QFontDatabase>

namespace {
const QString kFormFace = QString::fromUtf8("新細明體");
} // namespace

QStringList FormFaceStandIns(const QString &language, const QStringList &installed)
{
    const auto isInstalled = [&installed](const QString &face) {
        return installed.contains(face, Qt::CaseInsensitive);
    };
    // The forms' pixel layout was drawn for the form face's narrow Latin letters, which the
    // Ming faces here do not have (their Latin is wide and clipped the captions): Latin
    // text takes Arial's metric twin. AR PL UMing TW is the form face's own kind, and ends
    // every list; its kana sit small in wide cells and its Han take the Taiwanese forms.
    // Japanese and Simplified Chinese text get a sans face of their own script, as the
    // program's other windows have from the desktop: IPAPGothic (proportional kana, as
    // Japanese dialog faces set them), WenQuanYi Micro Hei; else the mainland forms of the
    // Ming face. Noto Sans CJK's taller lines would not fit the forms' 25-pixel rows.
    QStringList wanted{QStringLiteral("Liberation Sans")};
    if (language == u"ja" || language.startsWith(u"ja_"))
        wanted << QStringLiteral("IPAPGothic");
    else if (language.startsWith(u"zh") && language != u"zh_TW" && language != u"zh_HK")
        wanted << QStringLiteral("WenQuanYi Micro Hei") << QStringLiteral("AR PL UMing CN");
    wanted << QStringLiteral("AR PL UMing TW");
    QStringList faces;
    for (const QString &face : wanted)
        if (isInstalled(face))
            faces << face;
    return faces;
}

void UseFormFace(const QString &language)
{
    // Looked up among the installed families by name: hasFamily() would first ask
    // fontconfig to resolve each name as an alias, a millisecond of start-up apiece.
    QStringList faces = FormFaceStandIns(language, QFontDatabase::families());
    if (faces.isEmpty())
        faces << QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    QFont::removeSubstitutions(kFormFace);
    QFont::insertSubstitutions(kFormFace, faces);
}
