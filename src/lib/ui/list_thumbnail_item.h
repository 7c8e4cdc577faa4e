// One cell of the playback thumbnail grid: the file's thumbnail, a badge for
// the kind of file with the picture count of a group, and a check mark when
// the file is chosen for deletion.  The cell only draws; touches go to the
// grid view.
#pragma once

#include <QWidget>

namespace Ui {
class list_thumbnail_item;
}

class list_thumbnail_item : public QWidget {
    Q_OBJECT

public:
    // File types of set_file_type().
    enum file_type : int {
        TYPE_VIDEO = 0,               // a video whose thumbnail arrived
        TYPE_VIDEO_NO_THUMBNAIL = 1,  // a video whose thumbnail did not arrive
        TYPE_PHOTO = 2,
        TYPE_BURST = 3,      // a burst group, with its picture count
        TYPE_TIMELAPSE = 4,  // a time-lapse group, with its picture count
        TYPE_NOT_SUPPORTED = 5,
    };

    // The size the cell shows its picture at; a picture of another size is
    // scaled to it.
    static constexpr int kPictureWidth = 220;
    static constexpr int kPictureHeight = 152;

    list_thumbnail_item(const QPixmap& pixmap, QWidget* parent = nullptr);
    ~list_thumbnail_item() override;

    // Shows `pixmap` with no badge, count or check mark, as a new cell does.
    void reset(const QPixmap& pixmap);
    void set_thumbnail_image(const QPixmap& pixmap);
    // The badge and count of the type; any other type changes nothing.
    void set_file_type(int type, int count);
    void set_check_state(bool checked);
    // Whether the check mark is visible: false while the cell or its screen
    // is hidden, whatever was set.
    bool get_check_state() const;

private:
    // Shows `pixmap`, scaled to the picture size if it has another size.
    void show_picture(const QPixmap& pixmap);

    Ui::list_thumbnail_item* ui;
};
